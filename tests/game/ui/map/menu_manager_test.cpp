/*
 * Opens and shuts the menu's fan of options on the map, flips its sound switches and starts stages
 * from its play button. Most tests call the menu's methods directly and read positions and marks
 * from the scene; the last goes through real taps. The fan's timing matters throughout, because
 * its entries slide over time and the fan stays active until the last of them is back.
 */
#include "game/ui/map/menu_manager.h"

#include "game/core/game_manager.h"
#include "game/core/sound_manager.h"
#include "game/data/game_data.h"
#include "game/ui/map/stage_item_manager.h"
#include "game/ui/windows/window_manager.h"
#include "support/game_test.h"

namespace {

class MenuManagerTest : public GameTest {
 protected:
  MenuManagerTest() {
    Launch();
    Launch();
    WindowManager::Instance->CloseAll();
    Step();
  }

  MenuManager& Menu() { return *At("Canvas/Map/Menu").GetComponent<MenuManager>(); }
  SceneObject& Fan() { return At("Canvas/Map/Menu/Corner/Fan"); }
  // In child order, which runs from the nearest entry to the farthest.
  std::vector<float> Heights() {
    std::vector<float> heights;
    for (const auto& entry : Fan().Children()) heights.push_back(entry->LocalPosition().y);
    return heights;
  }
  // The fan may be shut.
  bool IsShown(const std::string& mark) {
    return At("Canvas/Map/Menu/Corner/Fan/" + mark).IsActiveSelf();
  }
  static GameOption& Options() { return GameManager::Instance->m_GameData->gameOption; }
};

TEST_F(MenuManagerTest, TheFanSlidesOutEntryByEntryAndGoesAwayWhenTheFarthestIsBack) {
  using testing::ElementsAre;
  Menu().moveToOption();
  Step();
  EXPECT_TRUE(Fan().IsActive());
  // The first entry is fully out after a single step; the others need the time below to reach
  // their places, 120 apart.
  EXPECT_EQ(Heights().front(), 120);
  StepSeconds(0.4f);
  EXPECT_THAT(Heights(), ElementsAre(120, 240, 360, 480, 600));

  // Asking again for what is under way changes nothing.
  Menu().OpenOptionMenu(true);
  Menu().moveToOption();
  // Just short of the end the fan must still be active, and 0.05 seconds later it must be gone,
  // which places the end of the slide between 0.38 and 0.43 seconds.
  StepSeconds(0.38f);
  EXPECT_TRUE(Fan().IsActive());
  StepSeconds(0.05f);
  EXPECT_FALSE(Fan().IsActive());
  EXPECT_THAT(Heights(), ElementsAre(0, 0, 0, 0, 0));
}

TEST_F(MenuManagerTest, ReopeningTheFanWhileItShutsKeepsItOut) {
  Menu().moveToOption();
  StepSeconds(0.5f);
  Menu().moveToOption();
  // Shorter than the slide back, so the third call meets a fan that is still closing. The old
  // closing must not hide it afterwards.
  StepSeconds(0.1f);
  Menu().moveToOption();
  StepSeconds(0.5f);
  EXPECT_TRUE(Fan().IsActive());
  EXPECT_EQ(Heights().back(), 600);
}

TEST_F(MenuManagerTest, TheSwitchesTurnTheSoundsOffAndOnAndSaveTheChoice) {
  Menu().BGSoundSetting();
  EXPECT_FALSE(SoundManager::Instance().isBGMPlaying());
  EXPECT_TRUE(IsShown("Music/Off"));
  EXPECT_FALSE(IsShown("Music/On"));
  Menu().EffectSoundSetting();
  EXPECT_FALSE(SoundManager::Instance().isEffect);
  EXPECT_TRUE(IsShown("Effects/Off"));
  // Loads the options afresh, so this checks what was saved and not just the state in memory.
  EXPECT_FALSE(GameData::LoadData()->gameOption.Bg_Snd);
  EXPECT_FALSE(GameData::LoadData()->gameOption.Effect_Snd);

  Menu().BGSoundSetting();
  Menu().EffectSoundSetting();
  EXPECT_TRUE(SoundManager::Instance().isBGMPlaying());
  EXPECT_TRUE(SoundManager::Instance().isEffect);
  EXPECT_TRUE(IsShown("Music/On"));
  EXPECT_FALSE(IsShown("Effects/Off"));
  EXPECT_TRUE(GameData::LoadData()->gameOption.Bg_Snd);
  EXPECT_TRUE(GameData::LoadData()->gameOption.Effect_Snd);
}

TEST_F(MenuManagerTest, PlayStartsTheNextStageUnlessTheLastIsCleared) {
  StageItemManager& map = *StageItemManager::Instance;
  // With the last stage cleared there is no next one, so the button leaves the player on the map.
  map.CompleteStage = map.LastStage;
  Menu().StartBtn();
  Step(2);
  EXPECT_EQ(GameManager::Instance->GetGameState(), GAMESTATE::WorldMap);

  // With two stages cleared, the next to play is number 3.
  map.CompleteStage = 2;
  Menu().StartBtn();
  StepUntil([&] { return map.NowPlayStage == 3; });
  EXPECT_EQ(GameManager::Instance->GetGameState(), GAMESTATE::ThreeMatch);
}

TEST_F(MenuManagerTest, EveryButtonOfTheCornerAnswersThePointer) {
  const auto tap = [&](const std::string& button) {
    finger->Tap(At("Canvas/Map/Menu/" + button));
    // Outlasts the fan's slide, so the next tap finds its button at rest and a shut fan is already
    // inactive.
    StepSeconds(0.5f);
  };
  tap("Corner/Toggle");
  ASSERT_TRUE(Fan().IsActive());
  tap("Corner/Fan/Effects");
  EXPECT_FALSE(Options().Effect_Snd);
  tap("Corner/Fan/Music");
  EXPECT_FALSE(Options().Bg_Snd);
  tap("Corner/Toggle");
  EXPECT_FALSE(Fan().IsActive());

  tap("Exit");
  EXPECT_TRUE(WindowManager::Instance->IsActive(WindowIds::game_quit_window));
  WindowManager::Instance->CloseAll();
  tap("Play");
  // Nothing has been cleared in this game, so play starts stage 1.
  EXPECT_EQ(StageItemManager::Instance->NowPlayStage, 1);
}

}  // namespace
