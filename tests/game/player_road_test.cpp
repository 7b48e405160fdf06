// A new player's road through the real game, by pointer alone: the first launch, a clear, the map,
// a fail with a continue, and a relaunch that finds it all as it was left.
#include "game/core/game_manager.h"
#include "game/data/game_data.h"
#include "game/data/stage.h"
#include "game/match/match_manager.h"
#include "game/ui/map/stage_item.h"
#include "game/ui/map/stage_item_manager.h"
#include "game/ui/windows/window_manager.h"
#include "playtest/bot.h"
#include "support/game_test.h"

namespace {

using enum WindowIds;

class PlayerRoadTest : public GameTest {
 protected:
  static GameData& Save() { return *GameManager::Instance->m_GameData; }
  static GAMESTATE Screen() { return GameManager::Instance->GetGameState(); }
  static WindowManager& Windows() { return *WindowManager::Instance; }
  static MatchManager& Match() { return *MatchManager::Instance; }

  void TapWhenOpen(WindowIds id, const std::string& path) {
    StepUntil([id] { return Windows().IsActive(id); });
    // Buttons take no press until the opening clip is over.
    StepSeconds(kOpeningSeconds);
    finger->Tap(*Windows().GetWindow(id)->Object().Find(path));
  }

  // The mission window is closed by a tap, play begins, and the stage's tutorial is followed.
  void BeginPlay() {
    TapWhenOpen(mission_window, "Panel");
    StepUntil([] { return Match().m_MatchState == MatchState::Playing; });
    FollowTutorial();
  }

  // The bot plays through the pointer; the result window follows the bonus show.
  void PlayToClear() {
    Bot bot(*this, Policy::Greedy);
    ASSERT_EQ(bot.PlayToEnd(), RunEnd::Win);
    StepUntil([] { return Windows().IsActive(game_result_window); });
  }

  void TapStageOnMap(int stage) {
    StepUntil([] { return Screen() == GAMESTATE::WorldMap; });
    StepSeconds(kOpeningSeconds);
    StageItem* button = StageItemManager::Instance->FindStageToStageIndex(stage);
    ASSERT_NE(button, nullptr) << "stage " << stage << " is not in view";
    finger->Tap(*button->Object().Find("Spot"));
    StepUntil([] { return Screen() == GAMESTATE::ThreeMatch; });
  }

  static constexpr float kOpeningSeconds = 1;
};

TEST_F(PlayerRoadTest, FromTheFirstLaunchThroughAClearAFailAndAContinueToTheNextLaunch) {
  Start();
  StepUntil([] { return GameManager::EqualCurrentGameState(GAMESTATE::ThreeMatch); });
  const int startCoins = Save().gameAsset.MyGold;

  // Stage 1, cleared: progress moves on, and new stars pay coins and fill the bank.
  BeginPlay();
  ASSERT_EQ(Match().m_StageIndex, 1);
  PlayToClear();
  const StageSaveData first = Save().SSD_GetData(1);
  EXPECT_EQ(Save().gameInfo.currentStage, 2);
  EXPECT_GE(first.m_bestStartCnt, 1);
  EXPECT_EQ(first.m_totalClearCnt, 1);
  StepSeconds(4);
  EXPECT_GT(Save().gameAsset.MyGold, startCoins);
  EXPECT_GT(Save().gameAsset.MyReservesGold, 0);
  const GameAsset afterFirst = Save().gameAsset;
  TapWhenOpen(game_result_window, "Panel/Exit");

  // Stage 2, from the map. Its first move is made its last, so that it fails; continues are free
  // this early in the map, and each one plays on until the stage is cleared.
  TapStageOnMap(2);
  BeginPlay();
  ASSERT_EQ(Match().m_StageIndex, 2);
  Match().m_CSD->limit_Move = 1;
  constexpr int kMostTries = 8;
  int tries = 0;
  for (RunEnd end = RunEnd::Loss; end == RunEnd::Loss; ++tries) {
    ASSERT_LT(tries, kMostTries);
    if (tries > 0) {
      TapWhenOpen(game_continue_window, "Panel/Price");
      StepUntil([] { return Match().m_MatchState == MatchState::Playing; });
      EXPECT_GT(Match().m_CSD->limit_Move, 0);
    }
    end = Bot(*this, Policy::Greedy).PlayToEnd();
    ASSERT_NE(end, RunEnd::Stuck);
  }
  EXPECT_GE(tries, 2);
  EXPECT_EQ(Save().gameAsset.MyGold - afterFirst.MyGold, 0) << "before the clear's pay";
  EXPECT_EQ(Save().SSD_GetData(2).m_totalFailCnt, 0);
  StepUntil([] { return Windows().IsActive(game_result_window); });
  StepSeconds(4);
  EXPECT_EQ(Save().gameInfo.currentStage, 3);
  const int coins = Save().gameAsset.MyGold;
  const int stars = Save().gameAsset.MyStar;
  EXPECT_GT(coins, afterFirst.MyGold);
  TapWhenOpen(game_result_window, "Panel/Exit");
  StepUntil([] { return Screen() == GAMESTATE::WorldMap; });

  // The next launch opens on the map, with all of it kept.
  Launch();
  EXPECT_EQ(Screen(), GAMESTATE::WorldMap);
  EXPECT_EQ(Save().gameInfo.currentStage, 3);
  EXPECT_EQ(Save().gameAsset.MyGold, coins);
  EXPECT_EQ(Save().gameAsset.MyStar, stars);
  EXPECT_EQ(Save().SSD_GetData(1).m_totalClearCnt, 1);
  EXPECT_EQ(Save().SSD_GetData(2).m_totalClearCnt, 1);
}

}  // namespace
