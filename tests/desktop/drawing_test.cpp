/*
 * Paints small scenes offscreen and compares single pixels with the colours expected at points of
 * the world. The fixture builds objects from JSON; Paint lets the engine fill a draw list and the
 * screen turn it into a picture, from which At reads. The textures are made so that a colour tells
 * which quarter or which copy was sampled, and a counter how often pixels were made. Tests of
 * warming and of large batches add to the list themselves, between the engine's Draw and the
 * screen's Paint.
 */
#include <algorithm>

#include <fmt/core.h>

#include "engine/io/data_error.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_mask.h"
#include "host/desktop/offscreen_screen.h"
#include "support/engine_test.h"
#include "support/screenshot.h"

namespace {

const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};
const Color kBlue{0, 0, 1, 1};
const Color kClear{0};

// A square of four colours, named row by row from the top.
class QuarteredTexture : public Texture {
 public:
  explicit QuarteredTexture(const std::array<Color, 4>& quarters) : m_quarters(quarters) {}

  void Fill(Color color) {
    m_quarters.fill(color);
    // Tells a screen that has already uploaded the texture that its pixels are out of date.
    ++m_revision;
  }

  std::shared_ptr<const Bitmap> Pixels() const override {
    constexpr int kHalf = 32;
    Bitmap bitmap{Vec2i(2 * kHalf), {}};
    for (int y = 0; y < bitmap.size.y; ++y) {
      for (int x = 0; x < bitmap.size.x; ++x) {
        // Whole division picks the quarter: the texel at x 40, y 10 gives 0 * 2 + 1, the second
        // colour, at the upper right.
        const glm::vec<4, uint8_t> bytes = m_quarters[y / kHalf * 2 + x / kHalf] * 255.f;
        bitmap.pixels.insert(bitmap.pixels.end(), {bytes.r, bytes.g, bytes.b, bytes.a});
      }
    }
    return std::make_shared<Bitmap>(bitmap);
  }
  int Revision() const override { return m_revision; }

 private:
  std::array<Color, 4> m_quarters;
  int m_revision = 0;
};

// Grey and alpha, as glyphs are held: white at full, half and no alpha along the top, then clear,
// full and full along the bottom. Each cell is a block of texels, in rows of 18 bytes.
class GreyTexture : public Texture {
 public:
  std::shared_ptr<const Bitmap> Pixels() const override {
    constexpr int kBlock = 3;
    constexpr uint8_t kCells[2][3] = {{255, 128, 0}, {0, 255, 255}};
    // Nine by six texels of two bytes each. A row of 18 bytes is no multiple of four, so an upload
    // that assumes rows of whole words would shear the picture.
    Bitmap bitmap{Vec2i(3, 2) * kBlock, {}, 2};
    for (int y = 0; y < bitmap.size.y; ++y) {
      for (int x = 0; x < bitmap.size.x; ++x) {
        const uint8_t alpha = kCells[y / kBlock][x / kBlock];
        // Both bytes take the cell's value, so the half cell is white already multiplied by its
        // alpha: 128 and 128.
        bitmap.pixels.insert(bitmap.pixels.end(), {alpha, alpha});
      }
    }
    return std::make_shared<Bitmap>(bitmap);
  }
};

// Red above blue, tall enough to take a warming several frames, with pixels that are made only once
// they are prepared, and are counted.
class PreparedTexture : public Texture {
 public:
  static constexpr Vec2i kSize{8, 600};

  std::shared_ptr<const Bitmap> Pixels() const override {
    // Counted before the throw, so that an attempt at a broken picture counts as well.
    ++made;
    if (isBroken) throw DataError("the picture is damaged");
    Bitmap bitmap = Bitmap::Clear(kSize);
    for (int y = 0; y < kSize.y; ++y) {
      for (int x = 0; x < kSize.x; ++x) {
        uint8_t* pixel = bitmap.At({x, y});
        // Byte 0 is red and byte 2 is blue: rows 0 to 299 become red, rows 300 to 599 blue.
        pixel[y < kSize.y / 2 ? 0 : 2] = 255;
        pixel[3] = 255;
      }
    }
    return std::make_shared<Bitmap>(std::move(bitmap));
  }
  bool IsOftenShrunk() const override { return true; }
  // Only notes the request. The test sets isReady itself and so decides when the pixels may be
  // made.
  void Prepare() const override { isAsked = true; }
  bool IsPrepared() const override { return isReady; }

  bool isReady = true;
  bool isBroken = false;
  mutable bool isAsked = false;
  mutable int made = 0;
};

// Red, with a blue halved copy, so that a picture tells which copy it was sampled from.
class TwoCopiesTexture : public Texture {
 public:
  std::shared_ptr<const Bitmap> Pixels() const override { return Filled({64, 64}, kRed); }
  std::shared_ptr<const Bitmap> HalvedPixels() const override { return Filled({32, 32}, kBlue); }
  bool IsOftenShrunk() const override { return true; }

 private:
  static std::shared_ptr<const Bitmap> Filled(Vec2i size, Color color) {
    Bitmap bitmap = Bitmap::Clear(size);
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) {
        const glm::vec<4, uint8_t> bytes = color * 255.f;
        std::copy_n(&bytes.r, 4, bitmap.At({x, y}));
      }
    }
    return std::make_shared<Bitmap>(std::move(bitmap));
  }
};

// Clips to its bounds and halves the opacity of whatever its object and the objects below it draw
// between Begin and End.
class HalfFadedWindow : public DrawGroup {
 public:
  explicit HalfFadedWindow(Rect bounds) : m_bounds(bounds) {}

  void Begin(DrawList& list) const override {
    list.PushClip(m_bounds);
    list.PushOpacity(0.5f);
  }
  // Each push in Begin needs its pop here, or the clip and the fade would spill over to what is
  // drawn afterwards.
  void End(DrawList& list) const override {
    list.PopOpacity();
    list.PopClip();
  }

 private:
  Rect m_bounds;
};

// The camera shows the world from -5 to 5 both ways, and each sprite is a square of one unit.
class DrawingTest : public EngineTest {
 protected:
  DrawingTest() {
    host.screenSize = screenSize;
    AddSprite("red", Vec2(100), kRed);
    AddSprite("green", Vec2(100), kGreen);
    AddSprite("blue", Vec2(100), kBlue);
    resources.Add("quarters", SpriteOf(quarters));
    Build(R"({"Camera": {"main": true}})");
  }

  // The sprite holds only the address of the texture, which must outlive every paint that shows
  // it. In uv, v is 0 at the top row of pixels and grows downwards, hence the 1 at the lower
  // corner.
  static Sprite SpriteOf(const Texture& texture) {
    Sprite sprite;
    sprite.texture = &texture;
    sprite.uv = {{0, 1}, {1, 0}};
    sprite.size = Vec2(100);
    return sprite;
  }

  SceneObject& AddOverlay() { return Build(R"({"Camera": {}, "Overlay": {"camera": "."}})"); }

  void AddDepthMask(const Rect& rect, SceneObject& parent) {
    SceneObject& object = Build(R"({"MeshRenderer": {"isDepthMask": true}})", parent);
    object.GetComponent<MeshRenderer>()->SetMesh(Mesh::Quad(rect, -1));
  }

  // One screen for the whole test, so that what a frame leaves behind shows in the next.
  void Paint() {
    engine.Draw(list);
    picture = screen.Paint(list);
  }

  // Reads the picture of the last Paint; a change to the scene shows here only after another one.
  Color At(float x, float y) const {
    return PixelAt(picture, Camera::Main()->WorldToScreen({x, y, 0}));
  }

  // Declared before `screen`, which is made from it. The host gets the same size, so that the
  // camera's screen points are pixels of the picture.
  const Vec2i screenSize{200, 200};
  QuarteredTexture quarters{{kRed, kGreen, kBlue, kClear}};
  OffscreenScreen screen{screenSize};
  DrawList list;
  Bitmap picture;
};

// A smaller z is nearer: red at -1 covers the middle of green at 1, although green was built
// later. Blue is farthest, at 99, and still comes out on top because its sorting order is higher.
TEST_F(DrawingTest, TheWorldIsSortedByOrderThenFromFarToNear) {
  Build(R"({"position": [0, 0, -1], "SpriteRenderer": {"sprite": "red"}})");
  Build(R"({"position": [0, 0, 1], "SpriteRenderer": {"sprite": "green", "size": 3}})");
  Build(R"({"position": [1, 1, 99], "SpriteRenderer": {"sprite": "blue", "sortingOrder": 1}})");
  Paint();

  EXPECT_THAT(At(0, 0), IsColor(kRed));
  EXPECT_THAT(At(1, -1), IsColor(kGreen));
  EXPECT_THAT(At(1, 1), IsColor(kBlue));
  EXPECT_THAT(At(3, 3), IsColor(kBlack));
}

// Within the mask, x from 0 to 3, the red at z 0 is hidden and the blue background of order -1
// shows at (1, -1). The green at z -2 is nearer than the mask and stays.
TEST_F(DrawingTest, ADepthMaskHidesWhatIsBehindItButNotTheBackground) {
  Build(R"({"position": [0, 0, 9],
            "SpriteRenderer": {"sprite": "blue", "size": 10, "sortingOrder": -1}})");
  Build(R"({"SpriteRenderer": {"sprite": "red", "size": 4}})");
  Build(R"({"position": [1, 1, -2], "SpriteRenderer": {"sprite": "green"}})");
  AddDepthMask({{0, -3}, {3, 3}}, Root());
  Paint();

  EXPECT_THAT(At(-1, -1), IsColor(kRed));
  EXPECT_THAT(At(1, -1), IsColor(kBlue));
  EXPECT_THAT(At(1, 1), IsColor(kGreen));

  // The mask was built last. Moved 3 to the left it covers x from -3 to 0, so the two points
  // exchange their colours. This also shows that the depth of the first frame is not carried into
  // the second.
  Root().Children().back()->SetLocalPosition({-3, 0, 0});
  Paint();
  EXPECT_THAT(At(-1, -1), IsColor(kBlue));
  EXPECT_THAT(At(1, -1), IsColor(kRed));
}

// Blue lies behind green, at z 5 against 0, but comes later under the overlay and so covers it.
// The overlay's mask cuts green open at (2, 2), where the red of the world shows through; the
// world's own mask leaves green whole at (-2, -2).
TEST_F(DrawingTest, AnOverlayCoversTheWorldInHierarchyOrderAndHasMasksOfItsOwn) {
  SceneObject& overlay = AddOverlay();
  Build(R"({"SpriteRenderer": {"sprite": "green", "size": 8}})", overlay);
  Build(R"({"position": [0, 0, 5], "SpriteRenderer": {"sprite": "blue"}})", overlay);
  AddDepthMask({{1, 1}, {3, 3}}, overlay);
  Build(R"({"position": [0, 0, -9], "SpriteRenderer": {"sprite": "red", "size": 10}})");
  AddDepthMask({{-3, -3}, {-1, -1}}, Root());
  Paint();

  EXPECT_THAT(At(0, 0), IsColor(kBlue));
  EXPECT_THAT(At(2, 2), IsColor(kRed));
  EXPECT_THAT(At(-2, -2), IsColor(kGreen));
}

TEST_F(DrawingTest, ClipsAndFadesNestAndEndWithTheirObject) {
  SceneObject& overlay = AddOverlay();
  SceneObject& outer = overlay.AddChild("Outer");
  outer.AddComponent<HalfFadedWindow>(Rect{{-4, 0}, {2, 4}});
  Build(R"({"SpriteRenderer": {"sprite": "red", "size": 10}})", outer)
      .AddComponent<HalfFadedWindow>(Rect{{0, -4}, {4, 4}});
  Build(R"({"position": [-3, -3], "SpriteRenderer": {"sprite": "green"}})", overlay);
  Paint();

  // The two clips share x from 0 to 2 and y from 0 to 4. Inside, both fades apply: 0.5 * 0.5
  // leaves a quarter of the red.
  EXPECT_THAT(At(1, 1), IsColor(Color(0.25f, 0, 0, 1)));
  // Each of these points lies in only one of the two clips.
  for (const Vec2& outside : {Vec2(-1, 1), Vec2(3, 1), Vec2(1, -1)}) {
    EXPECT_THAT(At(outside.x, outside.y), IsColor(kBlack));
  }
  // This sprite is drawn after both groups have ended, so neither clip nor fade may touch it.
  EXPECT_THAT(At(-3, -3), IsColor(kGreen));
}

TEST_F(DrawingTest, NormalBlendingCoversAndAdditiveBlendingLightens) {
  Build(R"({"SpriteRenderer": {"sprite": "red", "size": 10}})");
  Build(R"({"position": [-2, 0], "SpriteRenderer": {"sprite": "green", "color": "#ffffff80"}})");
  Build(R"({"position": [2, 0],
            "SpriteRenderer": {"sprite": "green", "color": "#ffffff80", "blend": "Additive"}})");
  Paint();

  // An alpha of 80 in hexadecimal is 128 of 255, about a half. Normal blending takes half of the
  // red away to make room for the green; additive blending keeps all of it.
  EXPECT_THAT(At(-2, 0), IsColor(Color(0.5f, 0.5f, 0, 1)));
  EXPECT_THAT(At(2, 0), IsColor(Color(1, 0.5f, 0, 1)));
}

TEST_F(DrawingTest, SpritesStandUprightUnlessFlipped) {
  Build(R"({"position": [-2, 0], "SpriteRenderer": {"sprite": "quarters"}})");
  Build(R"({"position": [2, 0], "SpriteRenderer": {"sprite": "quarters", "flipX": true}})");
  Build(R"({"SpriteRenderer": {"sprite": "quarters", "flipY": true}})");
  Paint();

  // The points lie a quarter of a unit from each sprite's middle, in its upper left part. Upright
  // that is red; flipX brings green there from the right, and flipY blue from below.
  EXPECT_THAT(At(-2.25f, 0.25f), IsColor(kRed));
  EXPECT_THAT(At(1.75f, 0.25f), IsColor(kGreen));
  EXPECT_THAT(At(-0.25f, 0.25f), IsColor(kBlue));
}

TEST_F(DrawingTest, ASpriteMaskLetsThroughOnlyItsOpaquePart) {
  SceneObject& ghost = Build(R"({"children": [
      {"name": "Shape", "position": [1, 0], "rotation": 90, "scale": 4,
       "SpriteMask": {"sprite": "quarters"}},
      {"name": "Shine", "SpriteRenderer": {"sprite": "green", "size": 10, "mask": "../Shape"}},
      {"name": "Other", "position": [-4, -4], "SpriteRenderer": {"sprite": "red"}}]})");
  Paint();

  // The mask covers x from -1 to 3 and y from -2 to 2. Its quarter turn moves the clear quarter
  // from the lower right to the upper right, around (2, 1), and green to the upper left.
  EXPECT_THAT(At(0, 1), IsColor(kGreen));
  EXPECT_THAT(At(2, -1), IsColor(kGreen));
  EXPECT_THAT(At(2, 1), IsColor(kBlack)) << "the clear quarter";
  EXPECT_THAT(At(-2, 1), IsColor(kBlack)) << "beyond the mask";
  // Names no mask, so the shape does not limit it.
  EXPECT_THAT(At(-4, -4), IsColor(kRed));

  // A mask that has lost its sprite lets nothing through, rather than everything.
  ghost.GetComponentInChildren<SpriteMask>()->sprite = nullptr;
  Paint();
  EXPECT_THAT(At(0, 1), IsColor(kBlack));
}

TEST_F(DrawingTest, AMeshRepeatsItsSpriteAlongU) {
  Mesh band = Mesh::Quad({{-3, -1}, {3, 1}});
  // Stretches u from 0..1 to -0.5..2.5, three repeats over six units, so that u is x / 2 + 1. At x
  // 0.5 that is 1.25, the left half of a repeat, and one unit further left 0.75, the right half.
  // Starting below 0 tests repetition on that side too.
  for (Vertex& vertex : band.vertices) vertex.uv.x = vertex.uv.x * 3 - 0.5f;
  MeshRenderer& renderer =
      *Build(R"({"MeshRenderer": {"sprite": "quarters"}})").GetComponent<MeshRenderer>();
  renderer.SetMesh(band);
  Paint();

  for (const float x : {-1.5f, 0.5f, 2.5f}) {
    EXPECT_THAT(At(x, 0.5f), IsColor(kRed)) << x;
    EXPECT_THAT(At(x - 1, 0.5f), IsColor(kGreen)) << x;
    EXPECT_THAT(At(x, -0.5f), IsColor(kBlue)) << x;
  }

  // The upper half of the same texture, stretched over the band.
  Sprite upperHalf = SpriteOf(quarters);
  upperHalf.uv = {{0, 0.5f}, {1, 0}};
  // The renderer keeps a pointer, so this sprite has to live until the last Paint.
  renderer.sprite = &upperHalf;
  Paint();
  for (const float x : {-1.5f, 0.5f, 2.5f}) {
    // The band's lower edge is now at v 0.5 and its upper edge at 0. At y -0.5 this gives 0.375,
    // still in the upper row, where blue was before.
    EXPECT_THAT(At(x, -0.5f), IsColor(kRed)) << x;
    EXPECT_THAT(At(x - 1, -0.5f), IsColor(kGreen)) << x;
  }
}

TEST_F(DrawingTest, ALineShowsOneFrameOfItsSheetAndKeepsItsWidthRoundABend) {
  // Offset and scale of a half pick one quarter of the texture, the green one. The line's points
  // are in world space: the object's own position of (3, 3) does not shift them.
  SceneObject& bolt = Build(R"({"position": [3, 3], "LineRenderer": {
      "sprite": "quarters", "width": 1, "textureOffset": [0.5, 0.5], "textureScale": 0.5}})");
  // The corner is given twice, a piece without length that must not spoil the bend.
  bolt.GetComponent<LineRenderer>()->points = {{-4, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, -4, 0}};
  Paint();

  EXPECT_THAT(At(-2, 0), IsColor(kGreen));
  // The outer corner of the bend has to be filled. With a width of 1 the line reaches 0.5 to each
  // side, so 0.4 is inside and 0.6 outside.
  EXPECT_THAT(At(0.4f, 0.4f), IsColor(kGreen));
  EXPECT_THAT(At(0.4f, -2), IsColor(kGreen));
  EXPECT_THAT(At(0.6f, -2), IsColor(kBlack));
}

TEST_F(DrawingTest, ATextureThatChangesOrIsReplacedIsUploadedAgain) {
  std::optional<QuarteredTexture> texture(std::array{kRed, kRed, kRed, kRed});
  resources.Add("changing", SpriteOf(*texture));
  Build(R"({"SpriteRenderer": {"sprite": "changing"}})");
  Paint();

  // Builds the new texture in the storage of the old one. Both have revision 0 as well, so neither
  // address nor revision tells them apart.
  texture.emplace(std::array{kBlue, kBlue, kBlue, kBlue});
  Paint();
  EXPECT_THAT(At(0, 0), IsColor(kBlue)) << "another texture at the same address";

  texture->Fill(kGreen);
  Paint();
  EXPECT_THAT(At(0, 0), IsColor(kGreen));
}

// A unit is 20 pixels: a sprite of one unit shows 64 texels on 20 pixels, one of two on 40 and one
// of six on 120.
TEST_F(DrawingTest, ASpriteDrawnBelowHalfItsSizeShowsTheHalvedCopyUnlessItIsATinyPartOfItsBatch) {
  const TwoCopiesTexture texture;
  resources.Add("two copies", SpriteOf(texture));
  SceneObject& large =
      Build(R"({"position": [-2, 0], "SpriteRenderer": {"sprite": "two copies", "size": 6}})");
  SceneObject& middle =
      Build(R"({"position": [4, -3], "SpriteRenderer": {"sprite": "two copies", "size": 2}})");
  Build(R"({"position": [4, 4], "SpriteRenderer": {"sprite": "two copies"}})");
  const struct {
    bool showsLarge;
    bool showsMiddle;
    Color small;
  } kFrames[] = {
      {false, false, kBlue},
      {false, true, kBlue},  // A fifth of what the batch draws.
      {true, false, kRed},   // A thirty-seventh.
      {false, false, kBlue},
  };
  // The last frame repeats the first, to show that the copy is chosen anew for each frame.
  for (const auto& frame : kFrames) {
    SCOPED_TRACE(fmt::format("large {}, middle {}", frame.showsLarge, frame.showsMiddle));
    large.SetActive(frame.showsLarge);
    middle.SetActive(frame.showsMiddle);
    Paint();
    // The small sprite shows 64 texels on 20 pixels, less than half, so blue is expected unless
    // the large one dominates the batch.
    EXPECT_THAT(At(4, 4), IsColor(frame.small));
    if (frame.showsLarge) {
      EXPECT_THAT(At(-2, 0), IsColor(kRed));
    }
    if (frame.showsMiddle) {
      // 40 pixels for 64 texels is more than half, so this one keeps the full copy.
      EXPECT_THAT(At(4, -3), IsColor(kRed));
    }
  }
}

TEST_F(DrawingTest, GreyAndAlphaDrawInTheSpritesColourBesideTexturesOfFourChannels) {
  const GreyTexture grey;
  resources.Add("grey", SpriteOf(grey));
  Build(R"({"SpriteRenderer": {"sprite": "grey", "size": 6, "color": "#00ff00"}})");
  Build(R"({"position": [4, 4], "SpriteRenderer": {"sprite": "quarters"}})");
  Paint();

  // At size 6 each cell is 2 units wide and 3 high, which puts the middles of the cells at x -2, 0
  // and 2 and at y 1.5 and -1.5.
  EXPECT_THAT(At(-2, 1.5f), IsColor(kGreen));
  EXPECT_THAT(At(0, 1.5f), IsColor(Color(0, 0.5f, 0, 1)));
  EXPECT_THAT(At(2, 1.5f), IsColor(kBlack));
  for (const float x : {-2.f, 0.f, 2.f}) {
    EXPECT_THAT(At(x, -1.5f), IsColor(x < 0 ? kBlack : kGreen)) << "the rows are not whole words";
  }
  EXPECT_THAT(At(3.75f, 4.25f), IsColor(kRed)) << "four channels in the same frame";
}

// However far the warming came, the first draw shows the whole picture, made once.
TEST_F(DrawingTest, AWarmedTextureIsMadeOnceAndDrawnWholeAfterAnyNumberOfWarmFrames) {
  // A single warm frame may leave the 600 rows partly uploaded, while a hundred give the warming
  // ample time to finish.
  for (const int frames : {1, 2, 100}) {
    SCOPED_TRACE(frames);
    // A new texture for each round, so that the count of made pixels starts at 0.
    const PreparedTexture texture;
    resources.Add(fmt::format("warmed {}", frames), SpriteOf(texture));
    for (int frame = 0; frame < frames; ++frame) {
      engine.Draw(list);
      // Asked for after the engine has filled the list and before the screen paints it, in every
      // frame anew.
      list.Warm(texture);
      picture = screen.Paint(list);
    }
    SceneObject& shown =
        Build(fmt::format(R"({{"SpriteRenderer": {{"sprite": "warmed {}"}}}})", frames));
    Paint();
    EXPECT_THAT(At(0, 0.4f), IsColor(kRed));
    EXPECT_THAT(At(0, -0.4f), IsColor(kBlue));
    EXPECT_EQ(texture.made, 1);
    // The texture is destroyed at the end of the round, so its sprite must not be drawn in the
    // frames of the next.
    shown.SetActive(false);
  }
}

TEST_F(DrawingTest, WarmingWaitsForPreparedPixelsAndLeavesABrokenPictureToItsDraw) {
  PreparedTexture texture;
  texture.isReady = false;
  resources.Add("warmed", SpriteOf(texture));
  const auto warm = [&] {
    engine.Draw(list);
    list.Warm(texture);
    picture = screen.Paint(list);
  };
  // Warmed twice, since a second frame must not lose patience and make pixels that are not ready.
  warm();
  warm();
  EXPECT_TRUE(texture.isAsked);
  EXPECT_EQ(texture.made, 0);

  texture.isReady = true;
  texture.isBroken = true;
  // Warming is only a head start, so a damaged picture must not stop a frame that does not show
  // it. The second call checks that a failed attempt does no harm later.
  EXPECT_NO_THROW(warm());
  EXPECT_NO_THROW(warm());
  Build(R"({"SpriteRenderer": {"sprite": "warmed"}})");
  // The error is not swallowed for good: it surfaces in the draw that needs the picture.
  EXPECT_THROW(Paint(), DataError);
}

TEST_F(DrawingTest, MoreVerticesThanOneBatchCanIndexAreAllDrawn) {
  const Sprite& sprite = resources.Get<Sprite>("red");
  engine.Draw(list);
  // With four corners each, these sprites bring 80,000 vertices, more than the 65,536 that a
  // 16-bit index can reach.
  for (int i = 0; i < 20'000; ++i) list.AddSprite(sprite, {}, {{0, 0}, Vec2(0.1f)}, kWhite);
  // Added last and apart from the others, so that its colour shows only if the vertices past the
  // limit are drawn in their right place.
  list.AddSprite(sprite, {}, {{2, 2}, {4, 4}}, kWhite);
  picture = screen.Paint(list);

  EXPECT_THAT(At(3, 3), IsColor(kRed));
}

}  // namespace
