// Keeps the board playable: it starts with no match standing and a move to make, and is recoloured
// whenever no move is left. On a board with too few colours neither may be possible, so every
// search here gives up in the end.

#include "engine/scene/scene_object.h"
#include "game/board/board.h"
#include "game/core/sound_manager.h"
#include "game/data/stage.h"
#include "game/match/match_manager.h"
#include "game/match/mission_manager.h"
#include "game/match/possible_moves.h"
#include "game/panels/ring_panel.h"
#include "game/ui/hud/ui_three_match.h"

namespace {

constexpr int MaxShuffleTryCount = 999;
constexpr int kMaxRecolors = 100;
constexpr float kShuffleScaleTime = 0.5f;

void RecolorWithoutMatch(Board& cell) {
  Item& piece = *cell.m_item;
  for (int tries = 0; tries < kMaxRecolors; ++tries) {
    const ColorType before = piece.m_Color;
    piece.SetColorRandomOther();
    if (piece.m_Color == before || cell.FindMatchesAround().empty()) return;
  }
}

// A ring must not be fed its own colour before the player has done anything.
bool RecolorRingFeeders(const Board& cell) {
  bool isChanged = false;
  for (Board* feeder : cell.Drops()) {
    if (feeder && feeder->m_item &&
        feeder->m_item->m_Color == cell.GetPanel<RingPanel>()->m_Color) {
      feeder->m_item->SetColorRandomOther();
      isChanged = true;
    }
  }
  return isChanged;
}

void ScaleOrdinaryPieces(const Boards& cells, float scale) {
  for (Board* cell : cells) {
    if (cell->Holds(ItemType::Normal))
      tween::Scale(cell->m_item->Object(), scale, kShuffleScaleTime);
  }
}

}  // namespace

Routine MatchManager::RegenMatches() {
  for (Board* cell : m_ListBoard) {
    const int index = cell->Index();
    if (cell->IsNowItemEmpty()) cell->GenItem(m_CSD->items[index], m_CSD->colors[index]);
  }
  co_await FixedStep();

  for (int pass = 0; pass < kMaxRecolors; ++pass) {
    if (!MatchsCheckAndChange()) break;
  }
  if (ShufflingCheck(m_ListBoard) && !ShuffleUntilPlayable()) FailForWantOfMoves();
}

// Says whether a piece changed. One whose colour the stage has fixed may start in a match.
bool MatchManager::MatchsCheckAndChange() {
  bool isChanged = false;
  for (Board* cell : m_ListBoard) {
    if (m_CSD->colors[cell->Index()] == ColorType::Rnd && !cell->FindMatchesAround().empty()) {
      cell->m_item->SetColorRandomOther();
      isChanged = true;
    }
    if (cell->IsRingBoard) isChanged |= RecolorRingFeeders(*cell);
  }
  return isChanged;
}

Routine MatchManager::Co_Shuffling() {
  UI_ThreeMatch::Instance->SetShuffling();
  ScaleOrdinaryPieces(m_ListBoard, 0);
  SoundManager::Instance().PlayEffect("shuffle");
  co_await Seconds(kShuffleScaleTime);

  const bool isPlayable = ShuffleUntilPlayable();
  ScaleOrdinaryPieces(m_ListBoard, 1);
  co_await Seconds(kShuffleScaleTime);

  isPlayable ? SetMatchState(MatchState::Playing) : FailForWantOfMoves();
}

bool MatchManager::ShuffleUntilPlayable() {
  for (int pass = 0; pass < MaxShuffleTryCount; ++pass) {
    for (Board* cell : m_ListBoard) {
      if (cell->Holds(ItemType::Normal)) RecolorWithoutMatch(*cell);
    }
    if (!ShufflingCheck(m_ListBoard)) return true;
  }
  return false;
}

void MatchManager::FailForWantOfMoves() {
  MissionManager::Instance->m_FailType = FailType::ShufflingOver;
  SetStep(StepType::Fail);
}
