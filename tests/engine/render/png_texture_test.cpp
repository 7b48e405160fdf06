/*
 * Checks how a picture kept as a column of PNG bands is joined, premultiplied, halved and prepared
 * ahead of use. The fixture puts encoded bands into its own Resources under the names that
 * BandPath gives, and a PngTexture over those Resources reads them once its pixels are wanted. A
 * band therefore has to be added before the Prepare or Pixels call that is to see it. Pixels are
 * shared with whoever holds them, so several tests turn on who still has a reference.
 */
#include "engine/render/png_texture.h"

#include <thread>

#include <gmock/gmock.h>

#include "engine/io/data_error.h"
#include "engine/io/png.h"
#include "engine/io/resources.h"

namespace {

using testing::HasSubstr;

constexpr int kWidth = 4;
constexpr int kRows = PngTexture::kBandRows;

// A band whose every pixel is this colour.
std::string Band(Vec2i size, std::array<uint8_t, 4> rgba) {
  Bitmap bitmap = Bitmap::Clear(size);
  // The pixels are one flat run of bytes, four to a pixel: byte 5 takes rgba[1], the green of the
  // second pixel.
  for (size_t i = 0; i < bitmap.pixels.size(); ++i) bitmap.pixels[i] = rgba[i % 4];
  return EncodePng(bitmap);
}

// Widens the bytes to int, the element type that std::array{200, 100, 50, 255} deduces, as arrays
// of different types don't compare.
std::array<int, 4> At(const Bitmap& bitmap, Vec2i p) {
  const uint8_t* pixel = bitmap.At(p);
  return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

// However long it takes.
void AwaitPrepared(const PngTexture& texture) {
  while (!texture.IsPrepared()) std::this_thread::yield();
}

class PngTextureTest : public testing::Test {
 protected:
  void Add(int band, const std::string& png) {
    resources.AddFile(PngTexture::BandPath("Art/Page.png", band), png);
  }

  Resources resources{""};
  // Declared after resources, so it is built from a live one and destroyed before it.
  PngTexture texture{resources, "Art/Page.png"};
};

TEST_F(PngTextureTest, BandsJoinInOrderPremultipliedAndTheLastMayBeShort) {
  Add(0, Band({kWidth, kRows}, {200, 100, 50, 255}));
  Add(1, Band({kWidth, kRows}, {200, 100, 50, 128}));
  Add(2, Band({kWidth, 6}, {10, 20, 30, 255}));

  const auto pixels = texture.Pixels();
  EXPECT_EQ(pixels->size, Vec2i(kWidth, 2 * kRows + 6));
  EXPECT_EQ(At(*pixels, {3, kRows - 1}), (std::array{200, 100, 50, 255}));
  // Row kRows is the first of band 1, whose alpha is 128: 200 * 128 / 255 is 100.4, which gives
  // 100, and likewise 100 gives 50 and 50 gives 25.
  EXPECT_EQ(At(*pixels, {0, kRows}), (std::array{100, 50, 25, 128}));
  EXPECT_EQ(At(*pixels, {1, 2 * kRows + 5}), (std::array{10, 20, 30, 255}));
  // Compares the pointers, not the contents.
  EXPECT_EQ(texture.Pixels(), pixels) << "decoded once while held";
  EXPECT_EQ(texture.HalvedPixels()->size, Vec2i(kWidth / 2, kRows + 3));
}

// Columns first, then rows, each rounding up: (0 + 1) / 2 gives 1, then (1 + 0) / 2 gives 1, where
// a mean of all four (1 / 4) would give 0.
TEST_F(PngTextureTest, TheHalvedCopyMeansEachPairOfColumnsThenOfRows) {
  Bitmap bitmap = Bitmap::Clear({2, 2});
  // Green shows the order of rounding too: 0 and 3 give 2, then 2 and 0 give 1.
  bitmap.pixels = {0, 0, 0, 255, 1, 3, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255};
  Add(0, EncodePng(bitmap));

  const auto halved = texture.HalvedPixels();
  ASSERT_EQ(halved->size, Vec2i(1, 1));
  EXPECT_EQ(At(*halved, {0, 0}), (std::array{1, 1, 0, 255}));
}

TEST_F(PngTextureTest, AnOddSideLeavesTheHalvingToTheHost) {
  // One odd side is enough to get no halved copy, though the height of 4 would halve.
  Add(0, Band({3, 4}, {1, 2, 3, 255}));
  EXPECT_EQ(texture.Pixels()->size, Vec2i(3, 4));
  EXPECT_EQ(texture.HalvedPixels(), nullptr);
}

TEST_F(PngTextureTest, PreparedPixelsAreMadeOnceAndKeptOnlyUntilTheyAreTaken) {
  Add(0, Band({kWidth, kRows}, {200, 100, 50, 255}));
  texture.Prepare();
  // Without this wait the preparation could still be reading when the band is replaced below.
  AwaitPrepared(texture);
  // Reading the band again would now fail.
  Add(0, "\x89PNG broken");

  auto pixels = texture.Pixels();
  EXPECT_EQ(At(*pixels, {1, 2}), (std::array{200, 100, 50, 255}));
  texture.Prepare();
  EXPECT_TRUE(texture.IsPrepared()) << "nothing to prepare while the pixels are held";
  EXPECT_EQ(texture.Pixels(), pixels);
  EXPECT_EQ(texture.HalvedPixels()->size, Vec2i(kWidth / 2, kRows / 2));

  // This was the last reference, so the next call has to decode again and meets the broken band.
  pixels.reset();
  EXPECT_THROW(texture.Pixels(), DataError) << "let go once taken and dropped";
  // One that goes while its pixels are being made waits for them.
  PngTexture(resources, "Art/Page.png").Prepare();
}

TEST_F(PngTextureTest, BandsThatAreMissingDamagedOrDoNotLineUpAreDataErrors) {
  const std::string full = Band({kWidth, kRows}, {1, 2, 3, 255});
  // Bands are numbered from 0 in the order listed. A short band with another after it is blamed
  // under its own name: band 0 as not full, a later one as not fitting.
  const struct {
    std::vector<std::string> bands;
    std::string error;
  } kCases[] = {
      {{}, "Art/Page.png: the picture is missing"},
      {{full, "\x89PNG broken"}, "Art/Page.1.png: the picture is damaged"},
      {{full, Band({kWidth + 2, 8}, {1, 2, 3, 255})}, "Art/Page.1.png: the band does not fit"},
      {{full, Band({kWidth, 8}, {1, 2, 3, 255}), full}, "Art/Page.1.png: the band does not fit"},
      {{Band({kWidth, 8}, {1, 2, 3, 255}), full}, "Art/Page.0.png: the band is not full"},
  };
  for (const auto& [bands, error] : kCases) {
    // New for each case, or the third band of one case would be left over for the next, which has
    // two.
    Resources some("");
    for (size_t band = 0; band < bands.size(); ++band) {
      some.AddFile(PngTexture::BandPath("Art/Page.png", static_cast<int>(band)), bands[band]);
    }
    // Whether prepared or not, and each time that they are asked for.
    for (const bool isPrepared : {false, true}) {
      PngTexture page(some, "Art/Page.png");
      // Prepare stands outside the try: a failure while preparing has to be kept for Pixels to
      // throw, and IsPrepared has to turn true all the same, or the wait would not end.
      if (isPrepared) page.Prepare();
      if (isPrepared) AwaitPrepared(page);
      for (int attempt = 0; attempt < 2; ++attempt) {
        try {
          page.Pixels();
          ADD_FAILURE() << error;
        } catch (const DataError& failure) {
          EXPECT_THAT(failure.what(), HasSubstr(error));
        }
      }
    }
  }
}

}  // namespace
