/*
 * Draws a text twice on one offscreen screen, the second time with letters the first frame did not
 * use, and probes the picture for fill and outline colours. The screen has to be the same for both
 * paints, since the test is about what it keeps from the first.
 */
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/text/text_mesh.h"
#include "host/desktop/offscreen_screen.h"
#include "support/engine_test.h"
#include "support/screenshot.h"

namespace {

using TextDrawingTest = EngineTest;

// One pixel is one art unit. The first frame leaves the screen with an older copy of the atlas.
TEST_F(TextDrawingTest, NewGlyphsReachTheScreenWithTheirOutlinesUnderAllLetters) {
  host.screenSize = {400, 400};
  Build(R"({"Camera": {"main": true, "orthographicSize": 2}})");
  TextMesh& text = *Build(R"({"TextMesh": {"text": "-", "fontSize": 150, "color": "#00ff00",
                              "outlineWidth": 40, "outlineColor": "#0000ff"}})")
                        .GetComponent<TextMesh>();
  OffscreenScreen screen(host.screenSize);
  DrawList list;
  engine.Draw(list);
  screen.Paint(list);

  text.SetText("I<color=#ff0000>I</color>");
  engine.Draw(list);
  const Bitmap picture = screen.Paint(list);

  // Layout boxes count from the middle of the 400 x 400 picture, hence the shift by 200.
  const auto at = [&](Vec2 point) { return PixelAt(picture, point + 200.f); };
  const Rect first = text.Layout().characters.at(0).box;
  const Rect second = text.Layout().characters.at(1).box;
  // This point lies on the side of the first letter nearer the second, whose blue outline reaches
  // 40 units out. It stays green only if all outlines are drawn before any letter.
  EXPECT_THAT(at(first.PointAt({0.7f, 0.5f})), IsColor(Color(0, 1, 0, 1)));
  EXPECT_THAT(at(second.Center()), IsColor(Color(1, 0, 0, 1)));
  // Above the letter's top, 35 is within the outline of 40 and 45 is beyond it.
  EXPECT_THAT(at(first.PointAt({0.5f, 1}) + Vec2(0, 35)), IsColor(Color(0, 0, 1, 1)));
  EXPECT_THAT(at(first.PointAt({0.5f, 1}) + Vec2(0, 45)), IsColor(kBlack));
}

}  // namespace
