#include "game/panels/jam_panel.h"

#include <array>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_fields.h"
#include "engine/tween/tween.h"
#include "game/board/board.h"
#include "game/core/sound_manager.h"
#include "game/effects/effect_manager.h"
#include "game/match/mission_manager.h"

namespace {

// Which of the four sides are covered, as bits.
enum Side { kTop = 1, kLeft = 2, kRight = 4, kBottom = 8 };

// A corner piece is shown when its own diagonal is uncovered, if the shape uses it at all.
struct Tile {
  int sprite;
  float rotation;
  bool setsCorners;
  std::array<bool, 4> usesCorner;  // Top left, top right, bottom right, bottom left.
};

// By the covered sides. The pictures are drawn for the first shape of each kind: an end covered
// below, a corner covered right and below, a straight piece up and down, a T open to the left.
constexpr std::array<Tile, 16> kTiles = [] {
  std::array<Tile, 16> tiles{};
  tiles[0] = {0, 0, false, {}};
  tiles[kBottom] = {1, 0, false, {}};
  tiles[kLeft] = {1, -90, false, {}};
  tiles[kTop] = {1, -180, false, {}};
  tiles[kRight] = {1, -270, false, {}};
  tiles[kRight | kBottom] = {2, 0, true, {false, false, true, false}};
  tiles[kLeft | kBottom] = {2, -90, true, {false, false, false, true}};
  tiles[kTop | kLeft] = {2, -180, true, {true, false, false, false}};
  tiles[kTop | kRight] = {2, -270, true, {false, true, false, false}};
  tiles[kTop | kBottom] = {3, 0, false, {}};
  tiles[kLeft | kRight] = {3, -90, false, {}};
  tiles[kTop | kRight | kBottom] = {4, 0, true, {false, true, true, false}};
  tiles[kLeft | kRight | kBottom] = {4, -90, true, {false, false, true, true}};
  tiles[kTop | kLeft | kBottom] = {4, -180, true, {true, false, false, true}};
  tiles[kTop | kLeft | kRight] = {4, -270, true, {true, true, false, false}};
  tiles[kTop | kLeft | kRight | kBottom] = {5, 0, true, {true, true, true, true}};
  return tiles;
}();

}  // namespace

void JamPanel::Init(Board& board, const PanelData& data) {
  Panel::Init(board, data);
  if (m_SpriteRender) m_SpriteRender->color.a = 1;  // A reused layer may have left off mid-fade.
  SetSprite();
  SetSpriteEdge(false, false, false, false);
}

void JamPanel::Create() {
  constexpr float kFadeInTime = 0.5f;
  if (m_SpriteRender) {
    m_SpriteRender->color.a = 0;
    tween::Fade(*m_SpriteRender, 1, kFadeInTime);
  }
  EffectManager::Instance->JamEffect(m_Board->GetBoardPos());
  SoundManager::Instance().PlayEffect("icecream_grows");
  MissionApply();
}

void JamPanel::MissionApply() {
  MissionManager::Instance->MissionApply(Object(), MissionType::Jam, MissionKind::Jam);
}

// By the layer's type rather than its class: every jam cell asks this of its neighbours in every
// frame, and only the jam template makes this class.
bool JamPanel::IsPanel(const Board* bd) {
  return bd && bd->GetPanel(PanelType::Jam);
}

void JamPanel::SetSprite() {
  if (List_Sprite.empty() || !m_Board) return;
  const Board& cell = *m_Board;
  const int sides = (IsPanel(cell.Top()) ? kTop : 0) | (IsPanel(cell.Left()) ? kLeft : 0) |
                    (IsPanel(cell.Right()) ? kRight : 0) | (IsPanel(cell.Bottom()) ? kBottom : 0);
  const Tile& tile = kTiles[sides];
  SetSprite(tile.sprite, tile.rotation);
  if (!tile.setsCorners) return;
  const std::array<bool, 4> diagonals = {IsPanel(cell.TopLeft()), IsPanel(cell.TopRight()),
                                         IsPanel(cell.BottomRight()), IsPanel(cell.BottomLeft())};
  auto shows = [&](int corner) { return tile.usesCorner[corner] && !diagonals[corner]; };
  SetSpriteEdge(shows(0), shows(1), shows(2), shows(3));
}

void JamPanel::SetSprite(int def, float rot) {
  if (!m_SpriteRender || def < 0 || def >= std::ssize(List_Sprite)) return;
  if (m_SpriteRender->sprite != List_Sprite[def]) m_SpriteRender->sprite = List_Sprite[def];
  SceneObject& picture = m_SpriteRender->Object();
  if (picture.LocalRotation() != rot) picture.SetLocalRotation(rot);
}

void JamPanel::SetSpriteEdge(bool lefttop, bool topright, bool rightbottom, bool bottomleft) {
  const std::array<bool, 4> shown = {lefttop, topright, rightbottom, bottomleft};
  for (int corner = 0; corner < std::ssize(List_SpriteEdge) && corner < 4; ++corner) {
    SceneObject* edge = List_SpriteEdge[corner].Get();
    if (edge && edge->IsActiveSelf() != shown[corner]) edge->SetActive(shown[corner]);
  }
}

void JamPanel::Describe(Fields& field) {
  Panel::Describe(field);
  field("List_SpriteEdge", List_SpriteEdge);
}
