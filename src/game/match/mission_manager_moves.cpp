// The moves: spending them, running out, and getting more.

#include "engine/scene/scene_object.h"
#include "game/abilities/ability_manager.h"
#include "game/board/board.h"
#include "game/core/sound_manager.h"
#include "game/effects/effect_manager.h"
#include "game/items/time_bomb_item.h"
#include "game/match/match_manager.h"
#include "game/match/mission_manager.h"
#include "game/ui/hud/ui_three_match.h"

namespace {

constexpr int kWarningMoves = 5;
// What a continue gives, in moves and on the time bombs' counters.
constexpr int kContinueMoves = 5;

// After a bomb has run out they all get more; otherwise only those that would spoil the new moves.
void WindTimeBombs(bool hasOneRunOut) {
  for (const Board* cell : MatchManager::Instance->m_ListBoard) {
    auto* bomb = dynamic_cast<TimeBombItem*>(cell->m_item.Get());
    if (!bomb) continue;
    // With a bomb run out, a counter of 3 goes to 8. Without one, 2 is raised to 5 and 7 stays as
    // it is.
    bomb->TimeBombCnt(hasOneRunOut ? bomb->m_Value + kContinueMoves
                                   : std::max(bomb->m_Value, kContinueMoves));
  }
}

}  // namespace

void MissionManager::MoveLimitApply() {
  // Keeps the count from going below zero.
  if (m_stage->limit_Move <= 0) return;
  UI_ThreeMatch::Instance->MoveCountSetting(--m_stage->limit_Move);
  // An exact match, so the warning comes on the step from 6 to 5 and not again at 4.
  if (m_stage->limit_Move == kWarningMoves) UI_ThreeMatch::Instance->MoveWarning();
}

void MissionManager::ApplyOfBonusTime(int remainmove) {
  UI_ThreeMatch::Instance->MoveCountSetting(remainmove);
}

bool MissionManager::CheckMissionFail() {
  // A bomb fails the stage even with moves left, and is named as the cause when both apply. The
  // goals are not looked at, so a stage won on its last move gives true here as well.
  if (!IsTimeBombOver && m_stage->limit_Move > 0) return false;
  m_FailType = IsTimeBombOver ? FailType::TimeBombOver : FailType::Limit_Move;
  return true;
}

void MissionManager::MissionFailAnimation(Action complete) {
  StartRoutine(Co_FailAnimation(std::move(complete)));
}

Routine MissionManager::Co_FailAnimation(Action complete) {
  constexpr float kFlashTime = 0.5f;
  constexpr float kFuseTime = 0.3f;
  constexpr float kBlastTime = 1;
  constexpr float kBlastShake = 0.3f;

  if (IsTimeBombOver && TimeBombOver) {
    EffectManager& effects = *EffectManager::Instance;
    // Taken before the waits, so that the blast can be placed without asking the bomb again.
    const Vec3 position = TimeBombOver->Object().Position();
    effects.SignEffect(*TimeBombOver->m_SpriteRender, kFlashTime, 1);
    co_await Seconds(kFuseTime);

    effects.SmokeEffect(position);
    effects.BigBrustEffect(position);
    AbilityManager::Instance->Shake(kBlastShake);
    SoundManager::Instance().PlayEffect("timebomb_explode");
    co_await Seconds(kBlastTime);
  }
  // Also reached at once when no bomb is to blame or its handle is empty, so the caller is called
  // back either way.
  complete();
}

void MissionManager::ContinueBonus(GameContinueType continueType) {
  // Relies on the order of the enum: the bomb offers start at Bomb_MovePlus and repeat the plain
  // ones in the same order, so the remainder gives the same number for both. Were Bomb_MovePlus 4,
  // an offer of 5 would give 1.
  const bool isBomb = continueType >= GameContinueType::Bomb_MovePlus;
  const int pieces =
      static_cast<int>(continueType) % static_cast<int>(GameContinueType::Bomb_MovePlus);
  const auto resume = [this, isBomb, pieces] {
    // Left set, the flag would make the next CheckMissionFail fail the stage again.
    IsTimeBombOver = false;
    WindTimeBombs(isBomb);
    MatchManager::Instance->Continue_BonusItem(
        pieces, [] { MatchManager::Instance->SetMatchState(MatchState::Playing); });
  };

  // After a bomb the moves are only topped up to five: 2 left gives 3 more, while 8 left gives -3,
  // and play resumes without the move animation. Running out of moves gives the full five.
  const int moves = isBomb ? kContinueMoves - m_stage->limit_Move : kContinueMoves;
  moves > 0 ? MoveAddCnt(MoveAddType::Continue, moves, resume) : resume();
}

void MissionManager::MoveAddCnt(MoveAddType type, int add, Action endAction) {
  m_MoveAddtype = type;
  StartRoutine(Co_AddMoves(add, std::move(endAction)));
}

Routine MissionManager::Co_AddMoves(int add, Action endAction) {
  constexpr float kMoveInterval = 0.15f;
  UI_ThreeMatch& display = *UI_ThreeMatch::Instance;
  co_await display.MovePlusAni(add);
  for (int i = 0; i < add; ++i) {
    display.MoveCountSetting(++m_stage->limit_Move);
    co_await Seconds(kMoveInterval);
  }
  // Reset before the callback, so that a callback which adds moves again does not have its own
  // type wiped.
  m_MoveAddtype = MoveAddType::None;
  if (endAction) endAction();
}
