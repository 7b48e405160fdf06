#include "engine/render/png_texture.h"

#include <chrono>
#include <cstring>
#include <future>
#include <utility>
#include <vector>

#include <malloc.h>

#include "engine/io/png.h"
#include "engine/io/resources.h"

namespace {

void Premultiply(uint8_t* pixel, uint8_t* end) {
  for (; pixel != end; pixel += Bitmap::kChannels) {
    const unsigned alpha = pixel[3];
    if (alpha == 255) continue;
    for (int i = 0; i < 3; ++i) pixel[i] = static_cast<uint8_t>((pixel[i] * alpha + 127) / 255);
  }
}

// Rows of `whole` from `first` to `end`, both even, into their half of `halved`. Each pair of
// columns is averaged first, then the pair of rows, each step rounding up, as the graphics driver
// does it: the copy is the same whichever of them makes it.
void Halve(const Bitmap& whole, int first, int end, Bitmap& halved) {
  const auto mean = [](unsigned a, unsigned b) { return (a + b + 1) >> 1; };
  for (int y = first / 2; y < end / 2; ++y) {
    const uint8_t* top = whole.At({0, 2 * y});
    const uint8_t* bottom = whole.At({0, 2 * y + 1});
    uint8_t* to = halved.At({0, y});
    for (int x = 0; x < halved.size.x; ++x) {
      for (int i = 0; i < Bitmap::kChannels; ++i) {
        const unsigned upper = mean(top[i], top[i + Bitmap::kChannels]);
        const unsigned lower = mean(bottom[i], bottom[i + Bitmap::kChannels]);
        to[i] = static_cast<uint8_t>(mean(upper, lower));
      }
      top += 2 * Bitmap::kChannels;
      bottom += 2 * Bitmap::kChannels;
      to += Bitmap::kChannels;
    }
  }
}

// Each decoding thread would otherwise keep its freed band buffers in a memory pool of its own for
// good, some 9 MB a thread. Buffers above this size are handed straight back to the system.
void ReturnLargeBuffersToTheSystem() {
  constexpr int kLargeBufferBytes = 1 << 20;
  [[maybe_unused]] static const bool isSet = mallopt(M_MMAP_THRESHOLD, kLargeBufferBytes) == 1;
}

// The bands' files, read ahead of decoding so that a missing one fails before any thread starts.
std::vector<std::string> ReadBands(const Resources& resources, const std::string& path) {
  std::vector<std::string> bands;
  while (auto bytes = resources.Read(PngTexture::BandPath(path, static_cast<int>(bands.size())))) {
    bands.push_back(std::move(*bytes));
  }
  if (bands.empty()) throw DataError(path + ": the picture is missing");
  return bands;
}

Bitmap DecodeBand(const std::string& bytes, const std::string& path, int band) {
  auto bitmap = DecodePng(bytes);
  if (!bitmap) throw DataError(PngTexture::BandPath(path, band) + ": the picture is damaged");
  return std::move(*bitmap);
}

}  // namespace

std::unique_ptr<PngTexture> PngTexture::Load(Resources& resources, const std::string& path) {
  return std::make_unique<PngTexture>(resources, path);
}

std::string PngTexture::BandPath(const std::string& path, int band) {
  const std::string stem = path.ends_with(".png") ? path.substr(0, path.size() - 4) : path;
  return stem + "." + std::to_string(band) + ".png";
}

PngTexture::PngTexture(const Resources& resources, std::string path)
    : m_resources(resources), m_path(std::move(path)) {}

std::shared_ptr<const Bitmap> PngTexture::Pixels() const {
  const auto decoded = Decode();
  return {decoded, &decoded->whole};
}

std::shared_ptr<const Bitmap> PngTexture::HalvedPixels() const {
  const auto decoded = Decode();
  if (decoded->halved.pixels.empty()) return nullptr;
  return {decoded, &decoded->halved};
}

void PngTexture::Prepare() const {
  if (m_prepared.valid() || !m_decoded.expired()) return;
  m_prepared = std::async(std::launch::async, [this] {
                 return std::make_shared<const Decoded>(DecodeBands());
               }).share();
}

bool PngTexture::IsPrepared() const {
  if (!m_decoded.expired()) return true;
  return m_prepared.valid() &&
         m_prepared.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// Prepared pixels are handed over once: from then on they live only as long as their users. A
// picture that failed is tried again, as one never prepared would be.
std::shared_ptr<const PngTexture::Decoded> PngTexture::Decode() const {
  if (auto decoded = m_decoded.lock()) return decoded;
  if (m_prepared.valid()) {
    const auto prepared = std::exchange(m_prepared, {});
    auto decoded = prepared.get();
    m_decoded = decoded;
    return decoded;
  }
  auto decoded = std::make_shared<const Decoded>(DecodeBands());
  m_decoded = decoded;
  return decoded;
}

// Every band but the last is full, so the first tells the width and where each one goes. The
// height is known once the last is decoded.
PngTexture::Decoded PngTexture::DecodeBands() const {
  ReturnLargeBuffersToTheSystem();
  const std::vector<std::string> bands = ReadBands(m_resources, m_path);
  const int bandCount = static_cast<int>(bands.size());
  Bitmap first = DecodeBand(bands.front(), m_path, 0);
  if (bandCount > 1 && first.size.y != kBandRows) {
    throw DataError(BandPath(m_path, 0) + ": the band is not full");
  }
  const int width = first.size.x;
  const int mostRows = bandCount * first.size.y;
  Decoded decoded{Bitmap::Clear({width, mostRows}), Bitmap::Clear({width / 2, mostRows / 2})};
  const bool halves = width % 2 == 0;
  const auto place = [&](const Bitmap& band, int index) {
    const int top = index * first.size.y;
    const bool isLast = index == bandCount - 1;
    const bool fits = band.size.x == width && band.size.y > 0 &&
                      (band.size.y == first.size.y || (isLast && band.size.y < first.size.y));
    if (!fits) throw DataError(BandPath(m_path, index) + ": the band does not fit the others");
    uint8_t* to = decoded.whole.At({0, top});
    std::memcpy(to, band.pixels.data(), band.pixels.size());
    Premultiply(to, to + band.pixels.size());
    if (halves) Halve(decoded.whole, top, top + band.size.y - band.size.y % 2, decoded.halved);
    return band.size.y;
  };

  std::vector<std::future<int>> placed;
  for (int index = 1; index < bandCount; ++index) {
    placed.push_back(std::async(std::launch::async, [&, index] {
      return place(DecodeBand(bands[index], m_path, index), index);
    }));
  }
  int rows = place(first, 0);
  // Every thread is waited for before an error goes on, since they all write into `decoded`.
  std::exception_ptr failure;
  for (auto& band : placed) {
    try {
      rows += band.get();
    } catch (...) {
      failure = std::current_exception();
    }
  }
  if (failure) std::rethrow_exception(failure);

  decoded.whole.size.y = rows;
  decoded.whole.pixels.resize(size_t{Bitmap::kChannels} * width * rows);
  if (halves && rows % 2 == 0) {
    decoded.halved.size.y = rows / 2;
    decoded.halved.pixels.resize(size_t{Bitmap::kChannels} * (width / 2) * (rows / 2));
  } else {
    decoded.halved = {};
  }
  return decoded;
}
