/*
 * Checks what the world map's stage buttons show, how the list scrolls, how the stars of a clear
 * are revealed and when the rate prompt opens. Progress is written into the save, and a relaunch
 * builds the map from it. A clear is imitated by setting NowPlayEndStage and IsGameEndAction
 * before the map is entered. The helpers work on the running game's singletons, so a launch has to
 * come first.
 */
#include <fmt/core.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/ui/grid_view.h"
#include "game/core/game_manager.h"
#include "game/core/player_asset_manager.h"
#include "game/core/sound_manager.h"
#include "game/data/game_data.h"
#include "game/match/match_manager.h"
#include "game/ui/map/stage_item.h"
#include "game/ui/map/stage_item_line.h"
#include "game/ui/map/stage_item_manager.h"
#include "game/ui/windows/window_manager.h"
#include "support/game_test.h"

namespace {

class WorldMapTest : public GameTest {
 protected:
  // A player who has cleared the first stages with these best stars.
  void LaunchWithCleared(std::vector<int> bestStars) {
    // This launch provides the save that is edited below. With a new save it goes straight into
    // stage 1, so it takes the second launch to arrive on the map.
    Launch();
    GameData& save = Save();
    // Counts as an answered rate prompt, which could otherwise open over the map.
    save.gameOption.RateRecodeChk = true;
    for (const int stars : bestStars) {
      // currentStage is the next stage to play and starts at 1, so {3, 2} records stars for stages
      // 1 and 2 and leaves it at 3. An empty list leaves it at 1.
      save.SSD_GetData(save.gameInfo.currentStage++).SetBestStarCount(stars, /*save=*/true);
    }
    save.SaveData();
    Launch();
    Windows().CloseAll();
    Step(2);
  }

  static GameData& Save() { return *GameManager::Instance->m_GameData; }
  static StageItemManager& Map() { return *StageItemManager::Instance; }
  static WindowManager& Windows() { return *WindowManager::Instance; }
  static GAMESTATE Screen() { return GameManager::Instance->GetGameState(); }
  static bool IsShown(int stage) { return Map().FindStageToStageIndex(stage) != nullptr; }

  static SceneObject& Part(int stage, const std::string& path) {
    StageItem* item = Map().FindStageToStageIndex(stage);
    // Fails the test with the stage's number instead of going on with a null item.
    if (!item) throw std::runtime_error(fmt::format("stage {} is not in view", stage));
    return *item->Object().Find(path);
  }

  // What the player sees of a stage's button.
  static std::string Look(int stage) {
    const auto seen = [&](const std::string& path) { return Part(stage, path).IsActive(); };
    int stars = 0;
    int holders = 0;
    for (const char* holder : {"Spot/Stars/First", "Spot/Stars/Second", "Spot/Stars/Third"}) {
      holders += seen(holder);
      stars += seen(std::string(holder) + "/Earned");
    }
    const bool cleared = seen("Spot/Cleared");
    const bool locked = seen("Spot/Locked");
    const bool next = seen("Spot/Next");
    const std::string number = Part(stage, "Spot/Number").GetComponent<Text>()->GetText();
    if (number != std::to_string(stage)) return "numbered " + number;
    // A short answer is given only when all the marks agree: "cleared 2" needs the three holders
    // on view and neither the locked nor the next mark. Any mixture falls through to the last
    // line, which spells out every mark for the failure message.
    if (cleared && !locked && !next && holders == 3) return fmt::format("cleared {}", stars);
    if (next && !cleared && !locked && holders == 0) return "next";
    if (locked && !cleared && !next && holders == 0) return "locked";
    return fmt::format("cleared {} locked {} next {} stars {}/{}", cleared, locked, next, stars,
                       holders);
  }

  // Every star holder on view, and how many of them hold a star.
  static std::pair<int, int> StarsOf(int stage) {
    int holders = 0;
    int stars = 0;
    for (const char* holder : {"Spot/Stars/First", "Spot/Stars/Second", "Spot/Stars/Third"}) {
      holders += Part(stage, holder).IsActive();
      stars += Part(stage, std::string(holder) + "/Earned").IsActive();
    }
    return {holders, stars};
  }

  void TapStage(int stage) {
    finger->Tap(Part(stage, "Spot"));
    Step(3);
  }

  // Back on the map, as after a stage.
  void ReturnToMap() {
    // Goes through Main so that the map is entered anew even when it is already the screen.
    GameManager::Instance->SetGameState(GAMESTATE::Main);
    GameManager::Instance->SetGameState(GAMESTATE::WorldMap);
  }

  int Heard(std::string_view clip) {
    int count = 0;
    for (const AudioSource* source :
         SoundManager::Instance().Object().GetComponentsInChildren<AudioSource>()) {
      // The clip is read only from a source that is playing, so an idle source needs none.
      count += source->IsPlaying() && source->Clip()->name == clip;
    }
    return count;
  }
};

TEST_F(WorldMapTest, EachButtonReadsAsClearedWithItsStarsNextOrLocked) {
  LaunchWithCleared({3, 2, 1, 3});
  // A record of stars for a stage not yet reached shows nothing of them.
  Save().SSD_GetData(6).SetBestStarCount(2, /*save=*/true);
  Map().ListPostionSetting(1);
  Step();

  const std::pair<int, std::string> looks[] = {{1, "cleared 3"}, {2, "cleared 2"}, {3, "cleared 1"},
                                               {4, "cleared 3"}, {5, "next"},      {6, "locked"}};
  for (const auto& [stage, look] : looks) EXPECT_EQ(Look(stage), look) << "stage " << stage;
}

TEST_F(WorldMapTest, ANewPlayerSeesStageOneNextAtTheBottom) {
  LaunchWithCleared({});
  EXPECT_EQ(Look(1), "next");
  EXPECT_EQ(Look(2), "locked");
  EXPECT_EQ(Map().CompleteStage, 0);
}

TEST_F(WorldMapTest, AFingerScrollsTheMapAndTheButtonsThatComeIntoViewShowTheirStage) {
  LaunchWithCleared({3, 2});
  ASSERT_FALSE(IsShown(12));
  const Vec2 middle = Vec2(host.screenSize) / 2.f;
  // A flick: the map runs on after the finger has left it.
  finger->Drag(middle + Vec2(0, 300), middle + Vec2(0, -300), /*ticks=*/20);
  // The finger covers 600 units in 20 ticks; the second after that gives the map time to run on
  // until stage 12 is in view and stage 1 is not.
  StepSeconds(1);
  ASSERT_TRUE(IsShown(12));
  EXPECT_EQ(Look(12), "locked");
  EXPECT_FALSE(IsShown(1));
}

TEST_F(WorldMapTest, ReturnsToTheStageLastPlayedOnlyWhenItIsOutOfView) {
  LaunchWithCleared(std::vector<int>(40, 2));
  EXPECT_TRUE(IsShown(40));
  EXPECT_FALSE(IsShown(3));

  GameManager::Instance->SetGameState(GAMESTATE::ThreeMatch);
  GameManager::Instance->GameStart(3);
  StepUntil([] { return Map().NowPlayStage == 3; });
  GameManager::Instance->GameEnd();
  StepUntil([] { return Screen() == GAMESTATE::WorldMap; });
  Step(3);
  ASSERT_TRUE(IsShown(3));
  EXPECT_FALSE(IsShown(40));

  // Still in view, so the list stays where the player left it.
  const float offset = Map().Object().Find("Grid")->GetComponent<GridView>()->Offset();
  ReturnToMap();
  Step(3);
  EXPECT_EQ(Map().Object().Find("Grid")->GetComponent<GridView>()->Offset(), offset);
}

TEST_F(WorldMapTest, AfterAClearTheMapGoesToThatStageAndRevealsItsStarsOneByOne) {
  LaunchWithCleared(std::vector<int>(30, 2));
  // Stage 29 was played last, but stage 3 is the one with a clear to reveal, and the map has to go
  // to that one.
  Map().NowPlayStage = 29;
  Map().NowPlayEndStage = 3;
  Map().IsGameEndAction = true;
  ReturnToMap();
  Step(2);
  ASSERT_TRUE(IsShown(3));
  EXPECT_FALSE(GameManager::Instance->IsTouch);

  // A frame and then 0.3 s for each holder; the empty one comes back with the buttons, at the end
  // of the last wait.
  constexpr int kTicksEach = 19;
  EXPECT_EQ(Heard("star_c"), 1);
  std::vector<std::pair<int, int>> shown = {StarsOf(3)};
  std::vector<int> gaps;
  int ticksSinceChange = 0;
  // The loop normally ends when the buttons come back. The second condition ends it if the reveal
  // gets stuck: 38 ticks without a change is one more than the longest gap expected.
  while (!GameManager::Instance->IsTouch && ticksSinceChange < 2 * kTicksEach) {
    Step();
    ++ticksSinceChange;
    if (StarsOf(3) == shown.back()) continue;
    shown.push_back(StarsOf(3));
    gaps.push_back(std::exchange(ticksSinceChange, 0));
  }
  EXPECT_THAT(shown, testing::ElementsAre(std::pair(1, 1), std::pair(2, 2), std::pair(3, 2)));
  // The second star comes 19 ticks after the first. The empty third holder takes the 18 ticks left
  // of the second's wait, then its own frame and 18 more, 37 in all.
  EXPECT_THAT(gaps, testing::ElementsAre(kTicksEach, 2 * kTicksEach - 1));
  EXPECT_TRUE(GameManager::Instance->IsTouch);
  EXPECT_FALSE(Map().IsGameEndAction);
  EXPECT_EQ(Map().NowPlayEndStage, 0);
}

// The very first launch goes straight into stage 1, so the map is built only after its clear.
TEST_F(WorldMapTest, TheClearOfTheFirstStageIsRevealedWhenTheMapIsFirstBuilt) {
  Launch();
  ASSERT_EQ(Screen(), GAMESTATE::ThreeMatch);
  StepUntil([] { return Map().NowPlayStage == 1; });
  // What a clear of the newest stage records.
  Save().gameInfo.currentStage = 2;
  Save().SSD_GetData(1).SetBestStarCount(2, /*save=*/true);
  Map().CompleteStage = 1;
  Map().NowPlayEndStage = 1;
  Map().IsGameEndAction = true;

  GameManager::Instance->GameEnd();
  StepUntil([] { return Screen() == GAMESTATE::WorldMap; });
  // This moment lies inside the reveal. Three holders of 19 ticks take 57 ticks, or 0.95 s, so the
  // further second below goes past its end.
  StepSeconds(0.1f);
  EXPECT_FALSE(GameManager::Instance->IsTouch);
  StepSeconds(1);
  EXPECT_TRUE(GameManager::Instance->IsTouch);
  EXPECT_FALSE(Map().IsGameEndAction);
  EXPECT_EQ(Look(1), "cleared 2");
  EXPECT_EQ(Look(2), "next");
}

TEST_F(WorldMapTest, ARevealCutShortGivesTheButtonsBackAndShowsTheStars) {
  LaunchWithCleared({3, 3, 2});
  Map().NowPlayEndStage = 3;
  Map().IsGameEndAction = true;
  ReturnToMap();
  // 0.4 s is 24 ticks, past the first holder's 19 but well short of the whole 57, so the reveal is
  // cut in its middle.
  StepSeconds(0.4f);
  ASSERT_FALSE(GameManager::Instance->IsTouch);

  GameManager::Instance->SetGameState(GAMESTATE::Main);
  // There is no step before this check: leaving the map has to give the buttons back within the
  // call itself.
  EXPECT_TRUE(GameManager::Instance->IsTouch);
  GameManager::Instance->SetGameState(GAMESTATE::WorldMap);
  Step(3);
  // Three steps are too few for a new reveal to finish, so this look means that the stars are
  // shown at once.
  EXPECT_EQ(Look(3), "cleared 2");
  TapStage(4);
  EXPECT_EQ(Screen(), GAMESTATE::ThreeMatch);
}

TEST_F(WorldMapTest, OnlyAClearedOrTheNextStageStartsWhenTapped) {
  LaunchWithCleared({1, 2, 3});
  Map().ListPostionSetting(1);
  Step();
  // With three stages cleared, 4 is the next one, and both 5 and 6 are locked.
  TapStage(5);
  EXPECT_EQ(Screen(), GAMESTATE::WorldMap);
  TapStage(6);
  EXPECT_EQ(Screen(), GAMESTATE::WorldMap);
  // A tap that high on the map reaches the shop's button too, which opens the shop.
  Windows().CloseAll();

  // Nor does any button while they are switched off.
  GameManager::Instance->IsTouch = false;
  TapStage(2);
  EXPECT_EQ(Screen(), GAMESTATE::WorldMap);
  GameManager::Instance->IsTouch = true;

  TapStage(2);
  EXPECT_EQ(Screen(), GAMESTATE::ThreeMatch);
  StepUntil([] { return MatchManager::Instance->m_StageIndex == 2; });
  EXPECT_EQ(Map().NowPlayStage, 2);
}

class MapEntryTest : public WorldMapTest {
 protected:
  // A bare window under the prompt's name, added before any launch so that the prompt has
  // something to open.
  MapEntryTest() { resources.AddFile("ui/rate_window.json", R"({"NormalWindow": {}})"); }

  bool IsRatePromptOpen() const {
    return WindowManager::Instance->IsActive(WindowIds::rate_window);
  }

  // A launch that ends on the map of a player with so many stages cleared.
  void LaunchAt(int completeStage, bool isRateAnswered) {
    // Needs an earlier launch, because the save is reached through the running game. currentStage
    // is one past the last clear, so 30 cleared stages are stored as 31.
    Save().gameInfo.currentStage = completeStage + 1;
    Save().gameOption.RateRecodeChk = isRateAnswered;
    Save().SaveData();
    Launch();
  }
};

TEST_F(MapEntryTest, TheRatePromptComesOnceUntilItsNextStageAndNeverOnceAnswered) {
  Launch();
  LaunchAt(3, /*isRateAnswered=*/false);
  EXPECT_FALSE(IsRatePromptOpen());
  LaunchAt(30, /*isRateAnswered=*/false);
  EXPECT_TRUE(IsRatePromptOpen());
  WindowManager::Instance->CloseAll();
  ReturnToMap();
  EXPECT_FALSE(IsRatePromptOpen());

  // An unanswered prompt does open at 99, as the next test shows, so here it is the answer that
  // holds it back.
  LaunchAt(99, /*isRateAnswered=*/true);
  EXPECT_FALSE(IsRatePromptOpen());
}

TEST_F(MapEntryTest, TheRatePromptStopsAtAHundredStages) {
  Launch();
  // The limit itself is shut out: 100 cleared stages bring no prompt, while 99 still do.
  LaunchAt(100, /*isRateAnswered=*/false);
  EXPECT_FALSE(IsRatePromptOpen());
  LaunchAt(99, /*isRateAnswered=*/false);
  EXPECT_TRUE(IsRatePromptOpen());
}

}  // namespace

namespace {

TEST(StageItemLineTest, ARowShowsTheStagesItIsGivenAndFindsThemByNumber) {
  TestContent content;
  HeadlessGame game(content.resources);
  game.Launch();
  content.resources.AddFile("Row.json",
                            R"({"StageItemLine": {"Items": ["A", "B", "C"]}, "children": [
      {"name": "A", "extends": "Templates/Map/StageButton"},
      {"name": "B", "extends": "Templates/Map/StageButton"},
      {"name": "C", "extends": "Templates/Map/StageButton"}]})");
  SceneObject& row = content.resources.Get<Template>("Row").Instantiate(game.At("Canvas"));
  game.Step();
  auto& line = *row.GetComponent<StageItemLine>();
  // Two stages for three buttons: the spare third button is hidden, yet Count still gives the
  // row's three places and not the number of stages filled in.
  line.Fill({StageData{.stageNum = 7}, StageData{.stageNum = 8}});

  EXPECT_EQ(line.Count(), 3);
  EXPECT_EQ(line.Find(8), row.Find("B")->GetComponent<StageItem>());
  EXPECT_EQ(line.Find(9), nullptr);
  EXPECT_FALSE(row.Find("C")->IsActive());
}

}  // namespace
