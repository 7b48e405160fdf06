/*
 * Builds small object trees from JSON, steps the canvas and compares sizes and positions with
 * hand-worked values. Screen positions come from `Finger::ScreenPointOf`, and layouts are read
 * after a `Step`, since that is when they are applied.
 */
#include "engine/ui/line_layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "support/canvas_test.h"

namespace {

using LayoutTest = CanvasTest;

// Canvas sizes run into the thousands, where a float is coarser than IsNear allows.
MATCHER_P(IsAbout, expected, "is about " + testing::PrintToString(expected)) {
  return glm::distance(arg, expected) < 0.01f;
}

Vec2 SizeOf(const SceneObject* object) {
  return object->GetComponent<RectTransform>()->Size();
}

TEST_F(LayoutTest, AnchorsFollowEveryScreenShape) {
  SceneObject& bar = BuildOnCanvas(R"({
    "position": [0, -10],
    "RectTransform": {"anchorMin": [0, 1], "anchorMax": 1, "pivot": [0.5, 1], "size": [-40, 100]},
    "children": [{"name": "Pin", "position": [-30, 0], "RectTransform": {"anchor": [1, 0]}}]})");

  // The canvas keeps at least 640 by 1136 and grows along the side where the screen has room: 1080
  // by 2340 gives 640 by 2340 * 640 / 1080 = 1386.667, and 1536 by 2048 gives 1536 * 1136 / 2048 =
  // 852 by 1136.
  const struct {
    Vec2i screen;
    Vec2 canvas;
  } cases[] = {{{720, 1280}, {640, 1137.778f}},
               {{1080, 2340}, {640, 1386.667f}},
               {{1536, 2048}, {852, 1136}},
               {{640, 1136}, {640, 1136}}};
  for (const auto& shape : cases) {
    host.screenSize = shape.screen;
    Step();
    EXPECT_THAT(SizeOf(canvas), IsAbout(shape.canvas));
    EXPECT_THAT(SizeOf(&bar), IsAbout(Vec2(shape.canvas.x - 40, 100)));

    const Vec2 pin = Finger::ScreenPointOf(*bar.Find("Pin")) / Vec2(shape.screen) * shape.canvas;
    // The bar is inset by 20 at the right and its lower edge lies 10 + 100 below the top. The pin
    // hangs on that corner, 30 further left, hence 50 and 110.
    EXPECT_THAT(pin, IsAbout(shape.canvas - Vec2(50, 110)));
  }
}

TEST_F(LayoutTest, AnImageTakesItsSpritesSizeUnlessItHasOne) {
  AddSprite("star", {30, 20});
  SceneObject& object = BuildOnCanvas(R"({
    "Image": {"sprite": "star"}, "RectTransform": {"anchorMin": 0, "anchorMax": 1}, "children": [
      {"name": "Bare", "Button": {}, "Image": {"sprite": "star"}},
      {"name": "Sized", "Image": {"sprite": "star"}, "RectTransform": {"size": 8}}]})");
  EXPECT_THAT(SizeOf(&object), IsAbout(Vec2(640, 1136)));
  EXPECT_EQ(SizeOf(object.Find("Bare")), Vec2(30, 20));
  EXPECT_EQ(SizeOf(object.Find("Sized")), Vec2(8));
}

TEST_F(LayoutTest, ARowCentresItsActiveChildrenAndThenLeavesThemAlone) {
  SceneObject& row = BuildOnCanvas(R"({"LineLayout": {"spacing": 10}, "children": [
      {"name": "A", "position": [0, 7], "RectTransform": {"size": 100}},
      {"name": "B", "RectTransform": {"size": 50}},
      {"name": "C", "RectTransform": {"size": 20, "pivot": 0}}]})");
  SceneObject& a = *row.Find("A");
  Step();
  // 100 + 50 + 20 and two gaps of 10 make 190, so the row starts at -95. A's centre is at -45, and
  // C, placed by its left edge, is at 75. Without B, 130 is left and A moves to -65 + 50 = -15.
  EXPECT_EQ(a.LocalPosition(), Vec3(-45, 7, 0));
  EXPECT_EQ(row.Find("C")->LocalPosition().x, 75);

  row.Find("B")->SetActive(false);
  Step();
  EXPECT_EQ(a.LocalPosition().x, -15);

  a.SetLocalPosition({3, 0, 0});
  Step();
  EXPECT_EQ(a.LocalPosition().x, 3);
}

TEST_F(LayoutTest, AColumnInAScrollViewStartsAtTheTopFromItsFirstTick) {
  SceneObject& view = BuildOnCanvas(R"({
    "RectTransform": {"size": 300}, "ScrollView": {"content": "Rows"}, "children": [
      {"name": "Rows", "RectTransform": {},
       "LineLayout": {"direction": "Column", "fitsChildren": true}, "children": [
        {"name": "A", "RectTransform": {"size": 200}},
        {"name": "B", "RectTransform": {"size": 200}}]}]})");
  Step();
  // The rows are 400 high in a view of 300. With its top at 150, A's centre is at 50, and 100 is
  // left to scroll.
  EXPECT_THAT(Finger::ScreenPointOf(*view.Find("Rows/A")), IsAbout(At(0, 50)));
  EXPECT_EQ(view.GetComponent<ScrollView>()->MaxOffset(), 100);
}

}  // namespace
