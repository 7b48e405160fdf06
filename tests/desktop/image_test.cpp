/*
 * Builds small canvases from JSON, paints one frame and compares single pixels with the light
 * expected there. Points count from the middle of the canvas, so an element's edges lie half its
 * size from its position, and the probes sit a few units to either side of them.
 */
#include "engine/ui/image.h"

#include "support/canvas_test.h"
#include "support/screenshot.h"

namespace {

using ImageTest = CanvasTest;

TEST_F(ImageTest, FillAspectClippingAndFadingShowOnTheScreen) {
  AddSprite("square", {10, 10});
  BuildOnCanvas(R"({"children": [
      {"name": "Bar", "position": [0, 300], "RectTransform": {"size": [400, 40]},
       "Image": {"sprite": "square", "fillAmount": 0.25}},
      {"name": "Icon", "position": [0, 100], "RectTransform": {"size": [400, 100]},
       "Image": {"sprite": "square", "preserveAspect": true}},
      {"name": "Window", "position": [0, -200], "RectTransform": {"size": 100}, "RectMask": {},
       "CanvasGroup": {"alpha": 0.5},
       "children": [{"name": "Sheet", "RectTransform": {"size": 300}, "Image": {}}]},
      {"name": "After", "position": [0, -450], "RectTransform": {"size": 20}, "Image": {}}]})");
  const Bitmap picture = Screenshot(engine);

  // A quarter of Bar, which starts at -200, ends at -100, between -102 and -98. Icon shrinks to a
  // square from -50 to 50. Sheet would reach 150 but is cut at 50 and shows at half light. After,
  // drawn later at full light, proves that neither the mask nor the fade leaks to the next
  // sibling.
  const struct {
    Vec2 point;
    float light;
  } probes[] = {{{-198, 300}, 1}, {{-102, 300}, 1},   {{-98, 300}, 0}, {{48, 148}, 1},
                {{52, 100}, 0},   {{48, -200}, 0.5f}, {{52, -200}, 0}, {{0, -450}, 1}};
  for (const auto& [point, light] : probes) {
    EXPECT_THAT(PixelAt(picture, At(point.x, point.y)), IsColor(Color(Vec3(light), 1)))
        << testing::PrintToString(point);
  }
}

TEST_F(ImageTest, ANearlyEmptyBarKeepsTheShapeOfItsEnds) {
  Sprite pill = AddSprite("square", {60, 60});
  pill.border = {25, 25, 25, 25};
  resources.Add("pill", pill);
  BuildOnCanvas(R"({"RectTransform": {"size": [500, 60]},
                    "Image": {"sprite": "pill", "fillAmount": 0.05}})");
  const Bitmap picture = Screenshot(engine);
  // The filled part is 0.05 * 500 = 25 wide, but two borders of 25 need 50. Ends halved in both
  // directions reach a height of 15, between the probes at 12 and 18.
  EXPECT_THAT(PixelAt(picture, At(-228, 12)), IsColor(kWhite));
  EXPECT_THAT(PixelAt(picture, At(-228, 18)), IsColor(kBlack));
}

}  // namespace
