// The show after a clear: every move that is left becomes a bonus piece, and then all special
// pieces burst in turn. A tap skips it, and what it would have scored is estimated.

#include "engine/engine.h"
#include "engine/scene/scene_object.h"
#include "game/board/board.h"
#include "game/board/board_directions.h"
#include "game/core/sound_manager.h"
#include "game/data/stage.h"
#include "game/effects/effect_manager.h"
#include "game/match/match_manager.h"
#include "game/match/mission_manager.h"
#include "game/steps/matching_step.h"
#include "game/ui/hud/ui_three_match.h"
#include "game/util/numbers.h"

namespace {

constexpr float kComboTextTime = 0.8f;
constexpr float kPauseWithNoMovesLeft = 1;
constexpr float kPauseBeforeBanner = 0.3f;
constexpr float kTimeUntilSkippable = 1;
constexpr float kBonusPieceInterval = 0.1f;
constexpr float kBonusPieceChangeTime = 0.2f;
constexpr float kBurstInterval = 0.2f;

ItemType DrawBonusType() {
  // Range leaves out its upper bound, so this draws 0 or 1.
  return GameRandom().Range(0, 2) == 0 ? ItemType::BonusBomb : ItemType::BonusCross;
}

bool HoldsOpenPiece(const Board* cell) {
  return cell->m_item && cell->IsPanelItemExist() && cell->IsPanelItemBrust();
}

// Estimates whether a bonus piece next to the cell would hit it: a bomb is looked for on the four
// sides, a cross on the four corners. The neighbour must itself be open to bursting.
bool IsInReachOfBonusPiece(const Board& cell) {
  const auto hasBeside = [&cell](ItemType type, const auto& sides) {
    return std::ranges::any_of(sides, [&](SQR_DIR side) {
      const Board* neighbor = cell.Neighbor(side);
      return neighbor && neighbor->Holds(type) && HoldsOpenPiece(neighbor);
    });
  };
  return cell.IsNowItemBrust() && (hasBeside(ItemType::BonusBomb, kFourSides) ||
                                   hasBeside(ItemType::BonusCross, kFourCorners));
}

int ScoreOfUnmadeBonusPiece(Board& anyCell) {
  // A real piece is made just to read its scores for appearing and for bursting, and is destroyed
  // again. The type is drawn on each call, so the estimate varies as the show itself would.
  Item& piece = anyCell.CreateItem(DrawBonusType(), ColorType::None);
  const int score = SaturatingAdd(piece.CreateScore, piece.GetDestoryScore(true));
  piece.Destroy();
  return score;
}

}  // namespace

Routine MatchManager::Co_BonusTime() {
  UI_ThreeMatch& display = *UI_ThreeMatch::Instance;
  if (IsShowComboText) co_await Seconds(kComboTextTime);

  // A copy that Co_SpendMoves counts down by reference. What a skip leaves in it is the number of
  // moves still to be scored at the end.
  int remaining = m_CSD->limit_Move;
  if (remaining <= 0) {
    co_await Seconds(kPauseWithNoMovesLeft);
    if (GetSpecialItem()) EnableMatchPause();
  } else {
    co_await Seconds(kPauseBeforeBanner);
    SoundManager::Instance().PlayBGM("clear_bgm");
    co_await display.StageClearEvent();
    display.SetBonusTime();
    CallAfter(kTimeUntilSkippable, [this] { EnableMatchPause(); });
    co_await Co_SpendMoves(remaining);
  }
  co_await Co_AllBrustSpecialPiece();

  // The show can be over before the skip overlay's delay has passed. The pending call must go
  // first, or it would bring the overlay back after it was hidden.
  CancelCalls();
  display.m_MatchPause->SetActive(false);
  if (MatchPause) co_await Co_UpdateBonusScore(remaining);
  // Comes last because clearing the stage reports the score and the stars, which must include the
  // estimate.
  SetMatchState(MatchState::GameClear);
}

void MatchManager::EnableMatchPause() {
  UI_ThreeMatch::Instance->m_MatchPause->SetActive(true);
}

Routine MatchManager::Co_SpendMoves(int& remaining) {
  while (remaining > 0 && !MatchPause) {
    if (Board* cell = GetNormalItemBoard()) {
      MissionManager::Instance->ApplyOfBonusTime(--remaining);
      // Not awaited: a new piece starts every 0.1 seconds while each takes 0.2 to change, so
      // several can be pending at once. CreateCnt keeps track of them.
      StartRoutine(CreateBonusItem(*cell));
      co_await Seconds(kBonusPieceInterval);
    } else if (CreateCnt > 0 || GetSpecialItem()) {
      // No ordinary piece is left to change, so the special ones burst first, and the refill may
      // bring new ordinary ones.
      co_await Co_AllBrustSpecialPiece();
    } else {
      // Nothing can be changed or burst, so waiting would never end.
      break;
    }
  }
}

Routine MatchManager::CreateBonusItem(Board& board) {
  ++CreateCnt;
  SoundManager::Instance().PlayEffect("create_bonus");
  EffectManager::Instance->BonusItemChangeEffect(board.GetBoardPos());
  co_await Seconds(kBonusPieceChangeTime);
  board.GenItem(DrawBonusType(), ColorType::None, {.score = true, .changed = true});
  // Lowered only once the piece exists, so a routine that waits for 0 finds it on the board.
  --CreateCnt;
}

// The cascades may make new special pieces, so it looks again whenever the board has settled.
Routine MatchManager::Co_AllBrustSpecialPiece() {
  while (CreateCnt > 0) co_await EndOfFrame();

  while (!MatchPause) {
    // One piece bursts every 0.2 seconds without waiting for the board to settle. Only when none
    // is found does the loop wait for the Clear step, and then it looks once more before it ends.
    if (Board* cell = GetSpecialItem()) {
      cell->Brust({.sound = true, .comboscore = true});
      SetStep(StepType::Matching);
      co_await Seconds(kBurstInterval);
    } else if (m_StepType == StepType::Clear) {
      break;
    } else {
      while (m_StepType != StepType::Clear) co_await NextFrame();
    }
  }
}

Routine MatchManager::Co_UpdateBonusScore(int remain_MoveCnt) {
  // Matches that are still on the board are only found here, not burst. Their marks are read and
  // cleared in the loop over the cells below.
  MatchingStep::CheckMatchCondition(m_ListBoard, /*bBurst=*/false);
  while (m_StepType != StepType::Clear) co_await NextFrame();

  int sum = 0;
  // One unmade piece for each unspent move. The sum stops at the largest int, and so does the
  // loop.
  for (int i = 0; i < remain_MoveCnt && sum < std::numeric_limits<int>::max(); ++i) {
    sum = SaturatingAdd(sum, ScoreOfUnmadeBonusPiece(*m_ListBoard.front()));
  }
  for (Board* cell : m_ListBoard) {
    // Cleared before the cell can be passed over, so that no mark outlives the estimate.
    const bool isMatched = std::exchange(cell->IsMatchBrust, false);
    if (!HoldsOpenPiece(cell)) continue;
    // One test for all three reasons, so a cell that meets several of them still scores once.
    if (isMatched || cell->m_item->IsSpecialItem() || IsInReachOfBonusPiece(*cell)) {
      sum = SaturatingAdd(sum, cell->m_item->GetDestoryScore(true));
    }
  }
  if (sum > 0) {
    GameScore = SaturatingAdd(GameScore, sum);
    UI_ThreeMatch::Instance->ScoreUpdate(GameScore);
  }
  co_await NextFrame();
}
