/*
 * Instantiates a frame with a top and a bottom piece under the display's panel and checks that
 * their inner edges meet the first and last playable rows of the board. Frame and board are drawn
 * by different cameras, so both are converted to screen heights before they are compared.
 */
#include "game/ui/hud/ui_block.h"

#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/ui/rect_transform.h"
#include "game/core/game_manager.h"
#include "game/ui/hud/ui_three_match.h"
#include "support/stage_test.h"

namespace {

using UIBlockTest = StageTest;

// The board's first row is empty, and its playable rows end three rows from the bottom.
TEST_F(UIBlockTest, FramesTheBoardsPlayableRowsFromAboveAndBelow) {
  Play(R"(_ _ _ _
          G R B Y
          B Y R R
          Y P O P
          G R B Y
          B Y R R
          )");
  resources.AddFile("Frame.json", R"({"name": "Frame", "UIBlock": {
      "Top_spr": "Top", "Bottom_spr": "Bottom"}, "children": [
    {"name": "Top", "RectTransform": {"size": [600, 40]}, "Image": {}},
    {"name": "Bottom", "RectTransform": {"size": [600, 60]}, "Image": {}}]})");
  SceneObject& frame =
      resources.Get<Template>("Frame").Instantiate(*UI_ThreeMatch::Instance->m_objPanel);
  Step();

  const GameManager& game = *GameManager::Instance;
  const auto screenY = [&](const Camera& camera, Vec3 point) {
    return camera.WorldToScreen(point).y;
  };
  // A negative side picks the lower edge of the piece, any other the upper one.
  const auto edgeOf = [&](const std::string& part, float side) {
    const Rect bounds = frame.Find(part)->GetComponent<RectTransform>()->WorldBounds();
    return screenY(*game.m_uguiCamera, {0, side < 0 ? bounds.min.y : bounds.max.y, 0});
  };
  // Signed distance from one row to the next. Subtracting half of it moves towards row 0, so side
  // +1 in cellEdge is the edge facing the previous row and -1 the edge facing the next.
  const float pitch = Cell(0, 2).Object().Position().y - Cell(0, 1).Object().Position().y;
  const auto cellEdge = [&](int row, float side) {
    return screenY(*game.m_matchCamera,
                   Cell(0, row).Object().Position() - Vec3(0, side * pitch / 2, 0));
  };
  // Row 0 is empty, so the frame starts at row 1 and ends below row 5.
  EXPECT_NEAR(edgeOf("Top", -1), cellEdge(1, +1), 0.5f);
  EXPECT_NEAR(edgeOf("Bottom", +1), cellEdge(5, -1), 0.5f);
}

}  // namespace
