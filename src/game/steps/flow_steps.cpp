/*
 * Steers play between the obstacles' animations: waiting for the player, shuffling, checking
 * bombs, judging the missions and ending the stage. TimeBombStep opens the round of obstacles, or
 * skips it when isItemStep is false. MissionStep closes the round, clears that flag and picks the
 * next step, so a board that settles again in the same move does not set the obstacles off twice.
 */
#include "game/steps/flow_steps.h"

#include <algorithm>

#include "game/board/board.h"
#include "game/board/gravity_displayer.h"
#include "game/items/jelly_bear_item.h"
#include "game/items/time_bomb_item.h"
#include "game/match/match_manager.h"
#include "game/match/mission_manager.h"
#include "game/match/possible_moves.h"
#include "game/steps/event_steps.h"
#include "game/ui/tutorial/tutorial_manager.h"

namespace {

constexpr float kHintDelay = 3;
constexpr float kArrowInterval = 8;

}  // namespace

void WaitStep::Step_Init() {
  focuscheck = true;
  MatchMgr.HintTimeInit();
  GravityShowTime = 0;
}

void WaitStep::Step_Play() {
  if (ShufflingCheck(MatchMgr.m_ListBoard)) MatchMgr.SetStep(StepType::Shuffling);

  GravityShowTime = 0;
  // True only for the first wait after Step_Init, which alone sets up focus, hints and gravity
  // arrows. Later waits just restart the hint time.
  if (!std::exchange(focuscheck, false)) return MatchMgr.HintTimeInit();
  MatchMgr.FocusInit();
  MatchMgr.HintInit();
  MatchMgr.FocusShow();
  MatchMgr.ShowGravity();
}

void WaitStep::Step_Process() {
  if (!MatchMgr.m_IsFocus && !MatchMgr.isSwitching &&
      MatchMgr.m_TouchState == TouchState::Switching && !TutorialManager::Instance->isTutorial) {
    MatchMgr.HintOffer(kHintDelay);
  }

  GravityShowTime += Clock::kTickSeconds;
  if (GravityShowTime > kArrowInterval && !GravityDisplayer::UseDefaultGravity) {
    GravityShowTime = 0;
    MatchMgr.ShowGravity();
  }
}

void ShufflingStep::Step_Play() {
  MatchMgr.SetMatchState(MatchState::Shuffling);
}

void TimeBombStep::Step_Play() {
  if (SpecialItmeStep_Before()) return;

  for (const Board* cell : MatchMgr.m_ListBoard) {
    auto* bomb = dynamic_cast<TimeBombItem*>(cell->m_item.Get());
    // A bomb is over at 0 or below, and the first one in board order is enough. It is only
    // recorded here, and the other obstacles still take their turn.
    if (!bomb || bomb->m_Value > 0) continue;
    MissionMgr.TimeBombOver = bomb;
    MissionMgr.IsTimeBombOver = true;
    break;
  }
  MatchMgr.SetStep(StepType::IceCream);
}

// True when it has sent the pass on to the missions. Bears that no mission wants leave on the way.
bool TimeBombStep::SpecialItmeStep_Before() {
  if (isItemStep) return false;

  const auto toMissions = [this] { MatchMgr.SetStep(StepType::Mission); };
  // With bears to remove, the handover comes 0.3 seconds later. The result is true in either case,
  // so that Step_Play does not set a second step.
  if (JellyBearItem::m_Count > 0 && MissionMgr.GetMissionLeftCnt(MissionKind::Bear) <= 0) {
    BearJumpStep::ReplaceBear(toMissions);
  } else {
    toMissions();
  }
  return true;
}

// A move that finishes the missions clears the stage, even if it was the last or set off a bomb.
void MissionStep::Step_Play() {
  // Cleared before any handover, because SetStep plays the next step at once.
  isItemStep = false;
  // Marked cells come first, so the missions are judged only when nothing is left to match.
  if (std::ranges::any_of(MatchMgr.m_ListBoard, &Board::IsMatchingCheck)) {
    MatchMgr.SetStep(StepType::Matching);
  } else if (MissionMgr.CheckMissionClear()) {
    MatchMgr.SetStep(StepType::Clear);
  } else if (MissionMgr.CheckMissionFail()) {
    // A late burst may set the board moving meanwhile; its settle then decides anew.
    MissionMgr.MissionFailAnimation([this] {
      if (MatchMgr.m_StepType == StepType::Mission) MatchMgr.SetStep(StepType::Fail);
    });
  } else {
    MatchMgr.SetStep(StepType::Wait);
  }
}

void ClearStep::Step_Play() {
  // Outside Playing this does nothing, so the bonus time is not started a second time.
  if (MatchMgr.m_MatchState != MatchState::Playing) return;
  MatchMgr.SetBonusTimeRandomColor();
  MatchMgr.SetMatchState(MatchState::BonusTime);
}

void FailStep::Step_Play() {
  if (MatchMgr.m_MatchState != MatchState::GameFail) MatchMgr.SetMatchState(MatchState::GameFail);
}
