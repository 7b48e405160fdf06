/*
 * Follows the game from the splash screen to its first playable screen under different starting
 * conditions: a new player, a returning one, a pending agreement and a stage chosen in the editor.
 * Start only begins the launch, so a test can step through it, while Launch goes on to the screen
 * where it ends. A second Launch within a test stands for quitting and coming back, with the save
 * kept. The device language and the screen's effect on the cameras are checked as well.
 */
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager.h"
#include "game/data/game_data.h"
#include "game/data/table_data_manager.h"
#include "game/editor/stage_file.h"
#include "game/match/match_manager.h"
#include "game/ui/windows/window_manager.h"
#include "support/game_test.h"

namespace {

class LaunchTest : public GameTest {
 protected:
  // Gives the game scene's manager other settings.
  void SetManagerFields(const std::string& fields) {
    // The real scene is copied under another name first, so that the replacement can extend it
    // without extending itself. Call this before the launch, which reads the scene.
    resources.AddFile("Scenes/Plain.json", *resources.Read("Scenes/Threematch.json"));
    resources.AddFile("Scenes/Threematch.json",
                      R"({"extends": "Scenes/Plain", "GameManager": {)" + fields + "}}");
  }

  static GAMESTATE Screen() { return GameManager::Instance->GetGameState(); }
  static GameData& Save() { return *GameManager::Instance->m_GameData; }
};

TEST_F(LaunchTest, ShowsTheSplashThenFillsTheBarAndLeadsANewPlayerIntoStageOne) {
  Start();
  Step(54);
  EXPECT_EQ(engine->GetScene().Root().Name(), "Splash");
  Step(2);
  ASSERT_EQ(Screen(), GAMESTATE::Main);

  const Image& bar = *At("Canvas/Title/Bar/Fill").GetComponent<Image>();
  std::set<float> fills;
  // The condition also samples the bar on each check. The set drops repeated values, so the bar
  // must show exactly these four quarters however many frames each one lasts.
  StepUntil([&] {
    if (bar.IsLive()) fills.insert(bar.fillAmount);
    return Screen() != GAMESTATE::Main;
  });
  EXPECT_THAT(fills, testing::ElementsAre(0.25f, 0.5f, 0.75f, 1.f));
  EXPECT_EQ(Screen(), GAMESTATE::ThreeMatch);
  Step();
  EXPECT_EQ(MatchManager::Instance->m_StageIndex, 1);
  EXPECT_FALSE(GameData::LoadData()->gameOption.GamePlayFirst);
}

TEST_F(LaunchTest, ALaterLaunchEndsOnTheMapWithWhatWasThereAtTheQuit) {
  host.systemLanguage = "de_AT";
  Launch();
  // Nothing saves the gold here, so the quit itself must. The language chosen at the first launch
  // likewise outlives the device's change to French.
  Save().gameAsset.MyGold = 123;

  host.systemLanguage = "fr_FR";
  Launch();
  EXPECT_EQ(Screen(), GAMESTATE::WorldMap);
  EXPECT_FALSE(At("Canvas/Title").IsActive());
  EXPECT_EQ(Save().gameAsset.MyGold, 123);
  EXPECT_EQ(engine->textLanguage, "de");
  StepSeconds(1);
  EXPECT_TRUE(SoundManager::Instance().isBGMPlaying());
}

TEST_F(LaunchTest, OnlySomeDeviceLanguagesAreTakenUp) {
  Start();
  // The region matters for Chinese: zh_TW has its own text, while zh_CN falls back to English like
  // an unknown or empty locale.
  const std::pair<std::string, std::string> cases[] = {{"pt_BR", "pt"},    {"ko", "ko"},
                                                       {"zh_TW", "zh_tw"}, {"zh_CN", "en"},
                                                       {"it_IT", "en"},    {"", "en"}};
  for (const auto& [locale, code] : cases) {
    host.systemLanguage = locale;
    EXPECT_EQ(GameManager::LanguageCode(), code) << locale;
  }
}

TEST_F(LaunchTest, WaitsForTheAgreementOnce) {
  SetManagerFields(R"("m_Agreement": true)");
  Start();
  StepSeconds(10);
  // Neither waiting nor the back button may pass the agreement; only the tap on Ok lets the launch
  // go on.
  PressBack();
  StepSeconds(1);
  ASSERT_EQ(Screen(), GAMESTATE::Main);

  finger->Tap(
      *WindowManager::Instance->GetWindow(WindowIds::agreement_window)->Object().Find("Panel/Ok"));
  StepUntil([] { return Screen() == GAMESTATE::ThreeMatch; });
  Launch();
  EXPECT_EQ(WindowManager::Instance->GetWindow(WindowIds::agreement_window), nullptr);
}

TEST_F(LaunchTest, FromTheEditorItPlaysTheEditedStageAndLeavesTheFirstLaunchUnspent) {
  PrepareEditorMode(resources, 2);
  Launch();
  EXPECT_EQ(Screen(), GAMESTATE::ThreeMatch);
  Step();
  EXPECT_EQ(MatchManager::Instance->m_StageIndex, 2);
  EXPECT_TRUE(MatchManager::Instance->m_CSD);
  // A trial from the editor must not use up the flag that leads a new player into stage one.
  EXPECT_TRUE(Save().gameOption.GamePlayFirst);
}

TEST_F(LaunchTest, TheCamerasFollowTheScreen) {
  Launch();
  GameManager& game = *GameManager::Instance;
  int changes = 0;
  GameManager::ResolutionChange.Connect(game, [&] { ++changes; });

  // Up to a height of 16/9 of the width the size stays 5.9. Taller screens see more: 2160/1080 = 2
  // gives 6.64, and 2340/1080, about 2.17, gives 7.2.
  const std::pair<Vec2i, float> screens[] = {{{1080, 1920}, 5.9f},  {{1536, 2048}, 5.9f},
                                             {{1080, 2160}, 6.64f}, {{1080, 2340}, 7.2f},
                                             {{1600, 2560}, 5.9f},  {{1920, 1080}, 5.9f}};
  for (const auto& [screen, size] : screens) {
    host.screenSize = screen;
    Step(3);
    EXPECT_FLOAT_EQ(game.m_matchCamera->orthographicSize, size);
    EXPECT_FLOAT_EQ(game.m_uguiCamera->orthographicSize, size);
    // Reads the count and resets it for the next screen. One signal is due per change of screen,
    // even where the camera size stays 5.9.
    EXPECT_EQ(std::exchange(changes, 0), 1);
  }
}

}  // namespace
