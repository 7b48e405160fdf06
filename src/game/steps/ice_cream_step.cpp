/*
 * Each play of the step moves up to two counters on, compares them with the stage's intervals and
 * perhaps grows one block, then hands straight on to the conveyer belt step without waiting for
 * the growth tween. The counters belong to the step and last from play to play, while the flag for
 * a hit block is a static of the panel class that is read and cleared here. Spreading lists pairs
 * of a free cell and its source, draws one and turns that cell into a block.
 */
#include "game/steps/ice_cream_step.h"

#include "engine/engine.h"
#include "engine/tween/tween.h"
#include "game/board/board.h"
#include "game/core/sound_manager.h"
#include "game/data/stage.h"
#include "game/items/normal_item.h"
#include "game/match/mission_manager.h"
#include "game/panels/ice_cream_panel.h"

namespace {

constexpr SQR_DIR kSpreadSides[] = {SQR_DIR::TOP, SQR_DIR::BOTTOM, SQR_DIR::LEFT, SQR_DIR::RIGHT};

struct Candidate {
  Board* cell;
  Panel* source;
};

}  // namespace

void IceCreamStep::Step_Init() {
  IceCream_Interval = 0;
  IceCreamCreator_Interval = 0;
  // The flag is static, so a hit left from an earlier stage would otherwise cost this one its
  // first count.
  IceCreamPanel::m_IceCreamBrust = false;
}

void IceCreamStep::Step_Play() {
  if (IsSpreadDue()) Spread();
  MatchMgr.SetStep(StepType::ConveyerBelt);
}

bool IceCreamStep::IsSpreadDue() {
  const bool hasBlocks = IceCreamPanel::m_Count > 0;
  const bool hasSources = IceCreamCreatorPanel::m_Count > 0;
  if (!hasBlocks && !hasSources) return false;
  // Reading clears the flag, so one hit holds back one turn only, though it also throws away what
  // both counters had gathered.
  if (std::exchange(IceCreamPanel::m_IceCreamBrust, false)) {
    IceCream_Interval = IceCreamCreator_Interval = 0;
    return false;
  }
  if (hasBlocks) ++IceCream_Interval;
  if (hasSources) ++IceCreamCreator_Interval;
  const Stage& stage = *MatchMgr.m_CSD;
  // With intervals of 3 and 5 and both kinds on the board, the third count spreads and restarts
  // both, so the slower counter never gets to 5.
  if (IceCream_Interval < stage.IceCream_Interval &&
      IceCreamCreator_Interval < stage.IceCreamCreator_Interval) {
    return false;
  }
  IceCream_Interval = IceCreamCreator_Interval = 0;
  return true;
}

void IceCreamStep::Spread() {
  constexpr float kSeedScale = 0.25f;
  constexpr float kGrowTime = 0.5f;
  std::vector<Candidate> candidates;
  for (Board* cell : MatchMgr.m_ListBoard) {
    if (cell->IsPanelCage() || !IsCopyPossibleNeighbor(*cell)) continue;
    for (Panel* layer : cell->m_listPanel) {
      if (!dynamic_cast<IceCreamPanel*>(layer) && !dynamic_cast<IceCreamCreatorPanel*>(layer))
        continue;
      // A cell is listed once for each source layer beside it, so a piece between two blocks is
      // twice as likely to be drawn as a piece beside one.
      for (Board* neighbour : GetCopyPossibleNeighbor(*cell))
        candidates.push_back({neighbour, layer});
    }
  }
  if (candidates.empty()) return;

  const Candidate chosen = candidates[GameRandom().Range(0, static_cast<int>(candidates.size()))];
  auto* creator = dynamic_cast<IceCreamCreatorPanel*>(chosen.source);
  // Grown from a block with a Defence of 3, the new one starts at 3 and the goal rises by 3; from
  // a creator both numbers are 1.
  const int hits = creator ? 1 : chosen.source->Defence;
  if (creator) creator->Play();

  Board& cell = *chosen.cell;
  cell.ItemDestroy();
  cell.GenPanel({.paneltype = PanelType::IceCream_Block, .defence = hits});
  // Relies on GenPanel having put the new panel at the end of the list.
  SceneObject& block = cell.m_listPanel.back()->Object();
  block.SetLocalScale(kSeedScale);
  tween::Scale(block, 1, kGrowTime).SetEase(Ease::OutBack);
  MissionMgr.MissionPlusCount(MissionType::IceCream, MissionKind::IceCream, hits);
  SoundManager::Instance().PlayEffect("icecream_grows");
}

bool IceCreamStep::CopyPossible(const Board* board) {
  // Null is tested first, so callers can pass a neighbour on unchecked.
  return board && board->IsNowItemBrust() && dynamic_cast<NormalItem*>(board->m_item.Get()) &&
         board->IsPanelDestory() && !board->IsPanelCage() && !board->IsConveyerBeltBoard;
}

bool IceCreamStep::IsCopyPossibleNeighbor(const Board& board) {
  return std::ranges::any_of(kSpreadSides,
                             [&board](SQR_DIR side) { return CopyPossible(board.Neighbor(side)); });
}

Boards IceCreamStep::GetCopyPossibleNeighbor(const Board& board) {
  Boards neighbours;
  for (const SQR_DIR side : kSpreadSides) {
    if (Board* neighbour = board.Neighbor(side); CopyPossible(neighbour))
      neighbours.push_back(neighbour);
  }
  return neighbours;
}
