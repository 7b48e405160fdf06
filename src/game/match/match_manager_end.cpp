// What a clear and a fail do to the player's records, and what is reported of them.

#include "game/core/game_manager.h"
#include "game/core/sound_manager.h"
#include "game/core/time_manager.h"
#include "game/data/game_data.h"
#include "game/data/stage.h"
#include "game/match/match_manager.h"
#include "game/match/mission_manager.h"
#include "game/services/firebase_manager.h"
#include "game/ui/hud/ui_three_match.h"
#include "game/ui/map/stage_item_manager.h"
#include "game/ui/windows/game_continue_window.h"
#include "game/ui/windows/window_manager.h"

namespace {

// Each further fail of an attempt offers one more special piece, up to two.
GameContinueType ContinueOffer(FailType failType, int earlierFails) {
  constexpr int kMostPieces = 2;
  const auto first = failType == FailType::TimeBombOver ? GameContinueType::Bomb_MovePlus
                                                        : GameContinueType::MovePlus;
  // Counts on from the first offer of its group, so the enum must keep the three offers of each
  // group in a row. No earlier fail gives the first, one gives the second, and two or more give
  // the third.
  return static_cast<GameContinueType>(static_cast<int>(first) +
                                       std::min(earlierFails, kMostPieces));
}

}  // namespace

StageSaveData& MatchManager::StageRecord() const {
  return GameManager::Instance->m_GameData->SSD_GetData(m_StageIndex);
}

int MatchManager::StarCount() const {
  // Each comparison adds 0 or 1. With limits of 1000 and 2000, a score of 1500 earns 1 + 1 + 0 = 2
  // stars.
  return 1 + (GameScore >= m_CSD->scoreStar2) + (GameScore >= m_CSD->scoreStar3);
}

void MatchManager::ClearStage() {
  GameManager& game = *GameManager::Instance;
  StageItemManager& map = *StageItemManager::Instance;
  // Progress moves on only for the first clear of a stage in normal play; a replay or a run from
  // the editor leaves it alone. This has to come before Analytics_GameEnd, which compares the
  // stage with currentStage.
  if (!game.isPlayFromEditor && !map.isLastStage() && map.isNewStage()) {
    game.m_GameData->gameInfo.currentStage = m_StageIndex + 1;
    game.m_GameData->SaveData();
    map.CompleteStage = m_StageIndex;
  }
  map.IsGameEndAction = true;
  map.NowPlayEndStage = m_StageIndex;

  SoundManager::Instance().StopBGM();
  StageFailCount(false);
  Analytics_GameEnd(true);
  PlayTimeCheck();
  WindowManager::Instance->Open(WindowIds::game_result_window);
}

void MatchManager::FailStage() {
  WindowManager& windows = *WindowManager::Instance;
  const FailType failType = MissionManager::Instance->m_FailType;
  // A board that could not be shuffled into a playable one gets no offer to continue.
  if (failType == FailType::ShufflingOver) {
    windows.Open(WindowIds::game_over_window);
  } else if (failType != FailType::None) {
    auto* offer = windows.Open<GameContinueWindow>(WindowIds::game_continue_window);
    // CountineFail still holds the earlier fails here. On the first fail the offer is chosen with
    // 0 and the window is given 1, so the increment must stay below.
    if (offer) offer->SetUI(ContinueOffer(failType, CountineFail), CountineFail + 1);
  }
  ++CountineFail;
  StageFailCount(true);
}

void MatchManager::StageFailCount(bool isfail) {
  // CrazyLevelSetting reads this count from the record when it decides whether to ease the
  // colours.
  StageRecord().SetFailCount(isfail, /*save=*/true);
}

void MatchManager::Analytics_GameEnd(bool isClear) {
  FirebaseManager& analytics = *FirebaseManager::Instance;
  StageSaveData& record = StageRecord();
  const int stage = m_StageIndex;
  // The totals are raised without saving, and one Save at the end writes them all. The plays come
  // first because the clear and fail events carry them too.
  const int plays = record.TotalPlayCntPlus(/*save=*/false);
  analytics.LogEvent_Play(stage, plays);

  if (isClear) {
    analytics.LogEvent_Clear(stage, record.TotalClearCntPlus(/*save=*/false), plays);
    // In a cleared attempt each fail was followed by a continue, so the two numbers are equal.
    analytics.LogEvent_Continue(stage, CountineFail);
    analytics.LogEvent_Score(stage, GameScore);
    analytics.LogEvent_Star(stage, StarCount());
    // True once progress has gone past this stage, as it has after a first clear has moved it on.
    if (stage < GameManager::Instance->m_GameData->gameInfo.currentStage) {
      const int days = TimeManager::Instance->GetDayCounter();
      if (days > 0) analytics.LogDayCounter(days, stage);
    }
  } else {
    analytics.LogEvent_Fail(stage, record.TotalFailCntPlus(/*save=*/false), plays);
    // The last fail was not continued: three fails mean two continues. FailStage must have counted
    // that fail already.
    analytics.LogEvent_Continue(stage, CountineFail - 1);
  }

  // The names are bound by position, so they depend on the order of the counts in m_cashUseCnt.
  const auto& [hammers, bombs, lightnings] = UI_ThreeMatch::Instance->m_cashUseCnt;
  if (hammers > 0) analytics.LogEvent_CashItem_H(stage, hammers);
  if (bombs > 0) analytics.LogEvent_CashItem_B(stage, bombs);
  if (lightnings > 0) analytics.LogEvent_CashItem_L(stage, lightnings);
  record.Save();
}

// A stage during which the game went to the background has no honest play time.
void MatchManager::PlayTimeCheck() {
  if (!IsPlaytimeChk) return;
  // The cast drops the fraction, so 90.7 is reported as 90.
  const int seconds = static_cast<int>(Clock::Now() - GameStartTime);
  FirebaseManager::Instance->LogEvent_PlayTime(m_StageIndex, seconds);
}
