/*
 * Runs the game against a local games service and checks what reaches it: achievements,
 * leaderboard scores and the counters that remember how far each series has come. Reports are made
 * through GameManager, then a frame is stepped before the service's profile is read. Counters are
 * also read back with LoadData, to show that they were saved and not just changed in memory. The
 * developer mode tests use the same fixture, with marker folders in a scratch download folder.
 */
#include <filesystem>

#include "engine/io/settings.h"
#include "game/core/game_manager.h"
#include "game/data/game_data.h"
#include "game/data/table_data_manager.h"
#include "game/ui/map/stage_item_manager.h"
#include "support/game_test.h"
#include "support/shell.h"

namespace {

using enum GameManager::Achivenment;

class GamesHooksTest : public GameTest {
 protected:
  LocalGames& Games() { return host.services.games; }
  static GameManager& Game() { return *GameManager::Instance; }
  static GameAchivenment& Counters() { return Game().m_GameData->gameAchivenment; }

  void SignIn() {
    Games().SignIn(nullptr);
    Step();
  }

  // The achievements that the service has unlocked.
  std::vector<std::string> Unlocked() {
    Step();
    std::vector<std::string> ids;
    for (const auto& [id, percent] : Games().Profile().progress) {
      // Progress below 100 percent is on record too, but does not count as unlocked.
      if (percent == 100) ids.push_back(id);
    }
    return ids;
  }
};

TEST_F(GamesHooksTest, EveryIdentifierOfTheGameIsOneThatTheServiceKnows) {
  Launch();
  SignIn();
  for (const auto type : {StageClear, StartCollector, Combo, Score}) {
    const size_t count = TableDataManager::Instance().GetAchivements(static_cast<int>(type)).size();
    // Each update reports the next step of its series, so as many calls as the table has rows walk
    // it to its end. The four series together must come to the catalogue's 41.
    for (size_t i = 0; i < count; ++i) Game().GPGS_AchivementUpdate(type);
  }
  EXPECT_EQ(Unlocked().size(), 41u);
  EXPECT_EQ(Games().Catalogue().achievements.size(), 41u);

  for (const auto board : {GameManager::LeaderBoard::BestScore, GameManager::LeaderBoard::BsetStage,
                           GameManager::LeaderBoard::StartCollector}) {
    Game().GPGS_LeaderBoardUpdate(board, 12);
  }
  Step();
  EXPECT_EQ(Games().Profile().bestScores.size(), 3u);
  EXPECT_EQ(Games().Catalogue().leaderboards.size(), 3u);
}

TEST_F(GamesHooksTest, ACompareUnlocksEveryThresholdReachedAndNoneTwice) {
  // The star series' thresholds begin 10, 25, 50.
  Launch();
  SignIn();
  // 35 passes 10 and 25 but not 50, so two steps unlock in one call and the index moves from 0 to
  // 2. The second compare starts at 50 and finds nothing to report.
  Game().GPGS_AchivenmentCompare(StartCollector, 35);
  EXPECT_THAT(Unlocked(), testing::ElementsAre("ach_star_collector_01", "ach_star_collector_02"));
  EXPECT_EQ(Counters().StarIndex, 2);
  EXPECT_EQ(GameData::LoadData()->gameAchivenment.StarIndex, 2);

  Game().GPGS_AchivenmentCompare(StartCollector, 35);
  EXPECT_EQ(Unlocked().size(), 2u);
  EXPECT_EQ(Counters().StarIndex, 2);
}

TEST_F(GamesHooksTest, PastTheEndOfASeriesNothingIsReportedButTheCountGoesOn) {
  Launch();
  SignIn();
  // Index 5 is already past the last combo step. The update still raises and saves it as 6, so a
  // saved index can exceed the length of its series and must not be used as a row unchecked.
  Counters().ComboIndex = 5;
  Game().GPGS_AchivementUpdate(Combo);
  EXPECT_TRUE(Unlocked().empty());
  EXPECT_EQ(GameData::LoadData()->gameAchivenment.ComboIndex, 6);
}

TEST_F(GamesHooksTest, SignedOutNothingIsReportedOrCounted) {
  Launch();
  Game().GPGS_AchivenmentCompare(Score, 1'000'000);
  Game().GPGS_LeaderBoardUpdate(GameManager::LeaderBoard::BestScore, 99);
  Step();
  // The index must stay 0 while signed out. If it moved, the steps it skipped would not be
  // reported after a later sign-in.
  EXPECT_EQ(Counters().ClearPointIndex, 0);
  EXPECT_TRUE(Games().Profile().progress.empty());
  EXPECT_TRUE(Games().Profile().bestScores.empty());
}

TEST_F(GamesHooksTest, ALeaderboardKeepsTheBestScore) {
  Launch();
  SignIn();
  // The best score comes second, so keeping either the first or the latest would fail.
  for (const int score : {300, 900, 500}) {
    Game().GPGS_LeaderBoardUpdate(GameManager::LeaderBoard::BestScore, score);
  }
  Step();
  EXPECT_EQ(Games().Profile().bestScores.at("board_best_score"), 900);
}

// The download folder is one of the test's own, which holds the markers that it makes.
class DeveloperModeTest : public GamesHooksTest {
 protected:
  DeveloperModeTest() {
    // The scratch folder is a member, so it exists before this body runs. Its path goes into the
    // JSON as it is and must hold no quote or backslash.
    resources.Shared<Settings>().Override(
        R"({"developerMode": {"downloadFolder": ")" + m_downloads.Path() + R"("}})", "test");
  }

  void AddMarker(int which) {
    const char* names[] = {"threematch-sandbox", "threematch-unlock", "threematch-test-ads"};
    std::filesystem::create_directory(m_downloads.Path() + "/" + names[which]);
  }

 private:
  ScratchFolder m_downloads;
};

TEST_F(DeveloperModeTest, EachMarkerNeedsTheFirst) {
  Launch();
  // Markers are added after the launch and still take effect, so the game looks for them when
  // asked, not once at the start.
  AddMarker(1);
  AddMarker(2);
  EXPECT_FALSE(GameManager::SandBoxMode());
  EXPECT_FALSE(GameManager::AdTest());
  EXPECT_FALSE(Game().ModeCheck());

  AddMarker(0);
  EXPECT_TRUE(GameManager::SandBoxMode());
  EXPECT_TRUE(GameManager::AdTest());
}

TEST_F(DeveloperModeTest, TheStageUnlockOpensEveryStageWithThreeStars) {
  Launch();
  AddMarker(0);
  EXPECT_FALSE(Game().ModeCheck());
  EXPECT_EQ(Game().m_GameData->gameInfo.currentStage, 1);

  AddMarker(1);
  // Taken before ModeCheck, because that call does the unlocking as well as reporting it.
  const int stars = Game().m_GameData->TotalStarCount();
  EXPECT_TRUE(Game().ModeCheck());
  const int last = StageItemManager::Instance->LastStage;
  EXPECT_EQ(GameData::LoadData()->gameInfo.currentStage, last);
  EXPECT_EQ(GameData::SSD_Load(last - 1)->m_bestStartCnt, 3);
  // The last stage is opened but not played: if it were 100, stages up to 99 would be complete and
  // 100 would be current, with no result of its own.
  EXPECT_FALSE(GameData::SSD_Load(last).has_value());
  EXPECT_EQ(StageItemManager::Instance->CompleteStage, last - 1);
  EXPECT_GT(Game().m_GameData->TotalStarCount(), stars);
}

}  // namespace
