/*
 * One tablet spans several cells: SetSteleBoards turns its shape into a list of cells, and both
 * the cover check and the removal walk that list. Init empties the list, so SetSteleBoards has to
 * come after it; an empty list counts as uncovered. Defence carries the shape here, not hit
 * points.
 */
#include "game/panels/stele_panel.h"

#include "engine/render/sprite_renderer.h"
#include "game/board/board.h"
#include "game/core/match_define.h"
#include "game/core/sound_manager.h"
#include "game/effects/effect_manager.h"
#include "game/match/match_manager.h"
#include "game/match/mission_manager.h"

namespace {

constexpr float kHalfCell = MatchDefine::BoardWidth / 2;

// Steps right and down from the top left cell, in the order the shape lists its cells.
struct Offset {
  int right, down;
};

// 3X2 is three wide and two high and runs row by row; 2X3 runs column by column. An unknown type
// gives no cells.
std::vector<Offset> ShapeCells(SteleType type) {
  switch (type) {
    case SteleType::Stele_2X1: return {{0, 0}, {1, 0}};
    case SteleType::Stele_1X2: return {{0, 0}, {0, 1}};
    case SteleType::Stele_2X2: return {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    case SteleType::Stele_3X2: return {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}};
    case SteleType::Stele_2X3: return {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}};
  }
  return {};
}

// Gives null as soon as a step leaves the board; {2, 1} goes right twice, then down once.
Board* Walk(Board* cell, Offset offset) {
  for (int i = 0; cell && i < offset.right; ++i) cell = cell->Right();
  for (int i = 0; cell && i < offset.down; ++i) cell = cell->Bottom();
  return cell;
}

}  // namespace

Vec3 StelePanel::GetCorrectPos(int steletype) {
  switch (static_cast<SteleType>(steletype)) {
    case SteleType::Stele_2X1: return {kHalfCell, 0, 0};
    case SteleType::Stele_1X2: return {0, -kHalfCell, 0};
    case SteleType::Stele_2X2: return {kHalfCell, -kHalfCell, 0};
    // The middle of three columns is one whole cell, two half cells, to the right; the middle of
    // two rows is half a cell down, which is negative y.
    case SteleType::Stele_3X2: return {2 * kHalfCell, -kHalfCell, 0};
    case SteleType::Stele_2X3: return {kHalfCell, -2 * kHalfCell, 0};
  }
  return {};
}

void StelePanel::SetSteleBoards(SteleType type) {
  m_ListSteleBoard.clear();
  for (Offset offset : ShapeCells(type)) {
    // Steps that run off the board are left out, so the list holds no null but may be shorter than
    // the shape.
    if (Board* cell = Walk(m_Board, offset)) m_ListSteleBoard.push_back(cell);
  }
}

void StelePanel::Init(Board& board, const PanelData& data) {
  Panel::Init(board, data);
  m_ListSteleBoard.clear();
  if (m_SpriteRender) m_SpriteRender->Object().SetLocalPosition(GetCorrectPos(Defence));
}

// A cover that has just broken has no hit points left, and no longer holds the tablet down.
bool StelePanel::IsCovered() const {
  for (const Board* cell : m_ListSteleBoard) {
    const Panel* cover = cell->GetPanel(PanelType::Stele_Hide);
    if (cover && cover->Defence > 0) return true;
  }
  return false;
}

void StelePanel::Brust(Board* /*arroundRoot*/, BrustComplete /*Complete*/) {
  if (IsCovered()) return;
  // Taken before the removals, as the score text still needs the cell afterwards. The loop walks a
  // copy, so changes to the member list cannot upset it.
  Board& anchor = *m_Board;
  MissionApply();
  // The one tablet leaves every cell that lists it.
  for (Board* cell : std::vector(m_ListSteleBoard)) cell->PanelDestroy(*this);
  MatchManager::Instance->ScoreTextShow(DestoryScore, &anchor, ColorType::None);
}

void StelePanel::MissionApply() {
  MissionManager& missions = *MissionManager::Instance;
  if (m_SpriteRender)
    missions.MissionApply_Stele(m_SpriteRender->Object(), static_cast<SteleType>(Defence));
  if (missions.GetMissionLeftCnt(MissionKind::Stele) <= 0) ClearAllCovers();
}

// Covers go without their own Brust, so CheckSteleClear does not run and the cell's flag is
// lowered here instead.
void StelePanel::ClearAllCovers() {
  for (Board* cell : MatchManager::Instance->m_ListBoard) {
    Panel* cover = cell->GetPanel(PanelType::Stele_Hide);
    if (!cover) continue;
    cell->IsSteleHide = false;
    EffectManager::Instance->SteleHideEffect(cell->GetBoardPos(), cover->Defence);
    SoundManager::Instance().PlayEffect("w_crush");
    cell->PanelDestroy(*cover);
  }
}
