#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"
#include "support/screenshot.h"

namespace {

const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};
const Color kBlue{0, 0, 1, 1};

// The camera shows the world from -5 to 5 both ways, and each sprite is a square of one unit.
class DrawingTest : public EngineTest {
 protected:
  DrawingTest() {
    host.screenSize = {200, 200};
    AddSprite("red", Vec2(100), kRed);
    AddSprite("green", Vec2(100), kGreen);
    AddSprite("blue", Vec2(100), kBlue);
    Build(R"({"Camera": {"main": true}})");
  }

  Color At(float x, float y) const {
    return PixelAt(picture, Camera::Main()->WorldToScreen({x, y, 0}));
  }

  Bitmap picture;
};

TEST_F(DrawingTest, TheWorldIsSortedByOrderThenFromFarToNear) {
  Build(R"({"position": [0, 0, -1], "SpriteRenderer": {"sprite": "red"}})");
  Build(R"({"position": [0, 0, 1], "SpriteRenderer": {"sprite": "green", "size": 3}})");
  Build(R"({"position": [1, 1, 9], "SpriteRenderer": {"sprite": "blue", "sortingOrder": 1}})");
  picture = Screenshot(engine);

  EXPECT_THAT(At(0, 0), IsColor(kRed));
  EXPECT_THAT(At(1, -1), IsColor(kGreen));
  EXPECT_THAT(At(1, 1), IsColor(kBlue));
  EXPECT_THAT(At(3, 3), IsColor(kBlack));
}

}  // namespace
