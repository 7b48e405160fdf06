/*
 * Frames the board when enabled: finds the edges of its playable rows in the board camera's world,
 * converts them to interface heights through the screen, and sets each picture against its edge.
 */
#include "game/ui/hud/ui_block.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_fields.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/game_manager.h"
#include "game/core/match_define.h"
#include "game/match/match_manager.h"

void UIBlock::Describe(Fields& field) {
  field("Top_spr", Top_spr);
  field("Bottom_spr", Bottom_spr);
}

float UIBlock::InterfaceHeightOf(float boardY) {
  const GameManager& game = *GameManager::Instance;
  const Vec2 screen = game.m_matchCamera->WorldToScreen({0, boardY, 0});
  return game.m_uguiCamera->ScreenToWorld(screen).y;
}

void UIBlock::OnEnable() {
  const MatchManager& match = *MatchManager::Instance;
  constexpr float kPitch = MatchDefine::BoardHeight;
  // The field's position is half a row below the board's top edge.
  const float top = match.m_gameField->Position().y + kPitch / 2;
  const float bottom = top - kPitch * MatchDefine::MaxY;

  const auto place = [](Image& image, float height, float side) {
    SceneObject& object = image.Object();
    object.SetPosition({0, height, 0});
    const Vec3 local = object.LocalPosition();
    // Half the picture's own height, in local units, puts its edge on the line: one 200 high
    // shifts by 100.
    const float half = object.GetComponent<RectTransform>()->Size().y / 2;
    object.SetLocalPosition({local.x, local.y + side * half, 0});
  };
  // Two empty rows at the top lower this edge by two pitches.
  place(*Top_spr, InterfaceHeightOf(top - kPitch * match.TopEmptyCnt), +1);
  place(*Bottom_spr, InterfaceHeightOf(bottom + kPitch * match.BottomEmptyCnt), -1);
}
