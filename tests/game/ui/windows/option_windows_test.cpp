/*
 * Exercises the pause, language and option windows inside a running game, together with what they
 * reach: sound, saved options, stage records, ad banners, interstitials and the cloud save. Pause
 * tests start from a small stage stopped by the back key, option tests from a launch with the
 * other windows closed. Results are read from the live managers, from the save and from the host's
 * local services. Many tests launch again, which both resets the game and shows what was really
 * stored. The cloud tests add a games service that works in a folder of its own.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/host.h"
#include "engine/input/input.h"
#include "engine/io/settings.h"
#include "engine/text/text.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager.h"
#include "game/core/time_manager.h"
#include "game/data/game_data.h"
#include "game/data/local_text.h"
#include "game/data/security_player_prefs.h"
#include "game/data/table_data_manager.h"
#include "game/services/ad_manager.h"
#include "game/ui/loading.h"
#include "game/ui/map/stage_item_manager.h"
#include "game/ui/windows/language_window.h"
#include "game/ui/windows/option_window.h"
#include "game/ui/windows/pause_window.h"
#include "game/ui/windows/window_manager.h"
#include "sketch/sketch.h"
#include "support/shell.h"
#include "support/stage_test.h"

namespace {

using enum WindowIds;

// The text ends with a line break because each test appends its own "moves N" line. The mission
// asks for 99, far more than the sixteen cells hold, so the stage is not won while a test is using
// it.
const std::string kStage = R"(G G B G
                              R R Y R
                              Y B R Y
                              P P O P
                              stars 500 900 1400
                              mission Red 99
                              )";

class OptionWindowTest : public StageTest {
 protected:
  static WindowManager& Windows() { return *WindowManager::Instance; }
  static bool IsOpen(WindowIds id) { return Windows().IsActive(id); }
  static SceneObject& Part(WindowIds id, const std::string& path) {
    return *Windows().GetWindow(id)->Object().Find(path);
  }
  static std::string TextOf(WindowIds id, const std::string& path) {
    return Part(id, path).GetComponent<Text>()->GetText();
  }
  // Both this and Record return the live data, not a copy. A test that compares before and after
  // has to copy the record first.
  static GameData& Save() { return *GameManager::Instance->m_GameData; }
  static StageSaveData& Record() { return Save().SSD_GetData(1); }

  void Tap(WindowIds id, const std::string& path) {
    finger->Tap(Part(id, path));
    // Waits for the window to finish opening or closing, since the checks that follow ask which
    // windows are open.
    StepSeconds(0.6f);
  }
  void Back() {
    PressBack();
    StepSeconds(0.6f);
  }

  // A stage at rest, paused by the back key.
  void PauseStage(int movesLeft = 20) {
    Play(kStage + "moves " + std::to_string(movesLeft));
    // Puts the banner up whenever one is ready, so that a test can see the pause take it away.
    // Without a network none is ready and this does nothing.
    if (AdManager::Instance->IsBannerTopReady()) AdManager::Instance->Banner_Top_Show();
    Back();
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(IsOpen(pause_window));
  }

  // Launches anew each time, so a loop that calls this starts every round with a fresh game that
  // has read the stored data.
  void OpenOptions() {
    Launch();
    Windows().CloseAll();
    Windows().Open(option_window);
    StepSeconds(0.6f);
  }

  // The clips that are sounding now.
  static std::vector<std::string> Sounding() {
    std::vector<std::string> names;
    for (const AudioSource* source :
         SoundManager::Instance().Object().GetComponentsInChildren<AudioSource>()) {
      // A source can be playing without a clip, so both are checked before the name is read.
      if (source->IsPlaying() && source->Clip()) names.push_back(source->Clip()->name);
    }
    return names;
  }
  static bool IsSounding(std::string_view clip) { return std::ranges::count(Sounding(), clip) > 0; }
  // Asks the host which ad cards are on screen, not what AdManager believes it is showing.
  bool IsShown(AdKind kind) {
    return std::ranges::any_of(host.services.ads.Cards(),
                               [kind](const AdCard& card) { return card.kind == kind; });
  }
  bool IsTopBannerShown() { return IsShown(AdKind::TopBanner); }
};

// ---- Pause

TEST_F(OptionWindowTest, EachPauseSwitchShowsItsStateAndIsStillSoAfterARelaunch) {
  // Member pointers let one body check both rows: the saved option and the live flag in
  // SoundManager.
  struct Case {
    std::string row;
    bool GameOption::*option;
    bool SoundManager::*sound;
  };
  const Case cases[] = {{"Panel/Sound", &GameOption::Effect_Snd, &SoundManager::isEffect},
                        {"Panel/Music", &GameOption::Bg_Snd, &SoundManager::isBGM}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    // The order matters: both options start on, so the first press turns one off, and the second
    // round starts from the off that was stored.
    for (const bool turnsOn : {false, true}) {
      PauseStage();
      Tap(pause_window, c.row);
      EXPECT_EQ(Save().gameOption.*c.option, turnsOn);
      EXPECT_EQ(SoundManager::Instance().*c.sound, turnsOn);
      EXPECT_EQ(Part(pause_window, c.row + "/Switch/On").IsActiveSelf(), turnsOn);
      EXPECT_EQ(Part(pause_window, c.row + "/Switch/Off").IsActiveSelf(), !turnsOn);

      // The launch reads the save again, so a switch that only changed the running game would fail
      // here.
      Launch();
      EXPECT_EQ(Save().gameOption.*c.option, turnsOn);
      PauseStage();
      EXPECT_EQ(Part(pause_window, c.row + "/Switch/On").IsActiveSelf(), turnsOn);
    }
  }
}

TEST_F(OptionWindowTest, MusicStopsAtOnceAndComesBackAsAStageTuneWithAdsMutedOnlyWhileItIsOff) {
  host.isNetworkReachable = true;
  Launch();
  // Muting is checked on the ad service, so the ads have to be running first.
  StepUntil([] { return AdManager::Instance->IsInit(); });
  PauseStage();
  ASSERT_TRUE(SoundManager::Instance().isBGMPlaying());

  Tap(pause_window, "Panel/Music");
  EXPECT_FALSE(SoundManager::Instance().isBGMPlaying());
  // Either stage tune may be chosen, so both must be silent here, and either may sound after the
  // second press.
  EXPECT_FALSE(IsSounding("play_bgm1") || IsSounding("play_bgm2"));
  EXPECT_TRUE(host.services.ads.IsMuted());

  Tap(pause_window, "Panel/Music");
  StepSeconds(1);
  EXPECT_TRUE(IsSounding("play_bgm1") || IsSounding("play_bgm2"))
      << testing::PrintToString(Sounding());
  EXPECT_FALSE(host.services.ads.IsMuted());
}

TEST_F(OptionWindowTest, ResumeTheBackKeyAndTheCloseButtonGiveTheBoardBack) {
  for (const char* way : {"Panel/Resume", "Panel/Close", "back"}) {
    SCOPED_TRACE(way);
    PauseStage();
    EXPECT_EQ(Match().m_TouchState, TouchState::NotTouch);
    // The view compares the characters; comparing the two pointers would not reliably match.
    std::string_view(way) == "back" ? Back() : Tap(pause_window, way);
    EXPECT_FALSE(IsOpen(pause_window));
    // Both the touch state and the match state matter: the board takes input again and the stage
    // is still being played.
    EXPECT_EQ(Match().m_TouchState, TouchState::Switching);
    EXPECT_EQ(Match().m_MatchState, MatchState::Playing);
  }
}

TEST_F(OptionWindowTest, ComingBackFromTheBackgroundInPlayPausesTheStage) {
  Play(kStage + "moves 20");
  // Going away and coming back are emitted without a step between them, so the pause window must
  // not depend on time passing in the background.
  engine->paused.Emit(true);
  engine->paused.Emit(false);
  StepSeconds(0.6f);
  EXPECT_TRUE(IsOpen(pause_window));
  EXPECT_EQ(Match().m_TouchState, TouchState::NotTouch);
}

TEST_F(OptionWindowTest, ARetryIsAFailedPlayAndWithFiveMovesLeftOrFewerAFailInARow) {
  // The limit lies between the first two cases: with 6 moves left m_failCnt stays as it was, with
  // 5 it rises by one. The totals of fails and plays rise by one in either case.
  const struct {
    int movesLeft;
    int failsInARow;
  } cases[] = {{6, 0}, {5, 1}, {1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.movesLeft);
    PauseStage(c.movesLeft);
    const StageSaveData before = Record();
    Tap(pause_window, "Panel/Retry");
    StepSeconds(0.5f);
    EXPECT_EQ(Record().m_failCnt - before.m_failCnt, c.failsInARow);
    EXPECT_EQ(Record().m_totalFailCnt - before.m_totalFailCnt, 1);
    EXPECT_EQ(Record().m_totalPlayCnt - before.m_totalPlayCnt, 1);
    EXPECT_FALSE(IsOpen(pause_window));
    EXPECT_TRUE(GameManager::EqualCurrentGameState(GAMESTATE::ThreeMatch));
    EXPECT_EQ(Match().m_StageIndex, 1);
    EXPECT_TRUE(IsOpen(mission_window)) << "the stage starts anew";
  }
}

TEST_F(OptionWindowTest, QuittingGoesToTheMapAsAFailedPlayThatIsNoFailInARow) {
  // Two moves left would make a retry a fail in a row, so this shows that quitting is counted
  // differently.
  PauseStage(2);
  const StageSaveData before = Record();
  Tap(pause_window, "Panel/Quit");
  StepSeconds(0.5f);
  EXPECT_TRUE(GameManager::EqualCurrentGameState(GAMESTATE::WorldMap));
  EXPECT_EQ(Record().m_failCnt, before.m_failCnt);
  EXPECT_EQ(Record().m_totalFailCnt, before.m_totalFailCnt + 1);
}

TEST_F(OptionWindowTest, TheTopBannerGivesWayToThePauseAndComesBackOnlyWhenPlayGoesOn) {
  host.isNetworkReachable = true;
  Launch();
  // The banner loads over time and PauseStage only shows one that is ready, so the test waits for
  // it here.
  StepUntil([] { return AdManager::Instance->IsBannerTopReady(); });
  for (const bool quits : {false, true}) {
    SCOPED_TRACE(quits);
    PauseStage();
    EXPECT_FALSE(IsTopBannerShown());
    // The pause shows an ad of another shape in place of the banner, and it has to go whichever
    // way the player leaves.
    EXPECT_TRUE(IsShown(AdKind::MediumRectangle));
    Tap(pause_window, quits ? "Panel/Quit" : "Panel/Resume");
    StepSeconds(0.5f);
    // Resuming brings the banner back, while on the map it must stay away.
    EXPECT_EQ(IsTopBannerShown(), !quits);
    EXPECT_FALSE(IsShown(AdKind::MediumRectangle));
  }
}

TEST_F(OptionWindowTest, TheStageLooksForItsTopBannerForAboutFiftySeconds) {
  constexpr float kLongerThanTheLooks = 51;
  host.isNetworkReachable = true;
  for (const float late : {0.f, kLongerThanTheLooks}) {
    SCOPED_TRACE(late);
    // Set before the launch, so that no banner is loaded while the stage is looking for one.
    host.services.ads.loadError = "no fill";
    Launch();
    Play(kStage + "moves 20");
    StepSeconds(late);
    host.services.ads.loadError = "";
    AdManager::Instance->Banner_Top_Hide();  // Which asks for a banner again.
    // In the first round the stage may put the banner up as soon as it loads, so either state ends
    // the wait.
    StepUntil([this] { return AdManager::Instance->IsBannerTopReady() || IsTopBannerShown(); });
    StepSeconds(1);
    // With no delay the stage is still looking and shows the banner. After 51 seconds it has given
    // up, and the banner stays hidden although it is loaded.
    EXPECT_EQ(IsTopBannerShown(), late == 0);
  }
}

// A banner that is late to load would otherwise come up over the window, on the shop's close
// button.
TEST_F(OptionWindowTest, ABannerThatLoadsWhileAWindowHasPutItAwayWaitsForTheWindowToClose) {
  host.isNetworkReachable = true;
  for (const WindowIds window : {shop_window, pause_window}) {
    SCOPED_TRACE(static_cast<int>(window));
    host.services.ads.loadError = "no fill";
    Launch();
    Play(kStage + "moves 20");
    // Makes sure that the banner really arrives while the window is open, and not before.
    ASSERT_FALSE(AdManager::Instance->IsBannerTopReady());
    host.services.ads.loadError = "";
    Windows().Open(window);  // Which asks for a banner again.
    StepUntil([] { return AdManager::Instance->IsBannerTopReady(); });
    // The extra second gives a banner that wrongly ignores the window time to appear.
    StepSeconds(1);
    EXPECT_FALSE(IsTopBannerShown());
    Back();
    StepSeconds(1);
    EXPECT_TRUE(IsTopBannerShown()) << "back with play";
  }
}

TEST_F(OptionWindowTest, ARetryOrAQuitWaitsForADueInterstitialToClose) {
  host.isNetworkReachable = true;
  Launch();
  // An interstitial has to be loaded as well as due, and loading takes time.
  StepUntil([] { return AdManager::Instance->IsAdInterstitialReady(); });
  for (const char* button : {"Panel/Retry", "Panel/Quit"}) {
    SCOPED_TRACE(button);
    PauseStage();
    // An interstitial is due only from a certain stage on and after a pause since the last ad.
    // These lines meet both conditions, and the ASSERT below confirms it.
    StageItemManager::Instance->CompleteStage = AdManager::kInterstitialFirstStage;
    TimeManager::Instance->SetAdTime();
    StepSeconds(121);
    ASSERT_TRUE(AdManager::Instance->IsInterstitial());

    const int fails = Record().m_totalFailCnt;
    const int plays = Record().m_totalPlayCnt;
    // Both in one tick, as a quick finger does.
    for (const char* press : {button, "Panel/Retry", "Panel/Quit"}) {
      const Vec2 point = Finger::ScreenPointOf(Part(pause_window, press));
      engine->GetInput().Push(PointerPressed{point});
      engine->GetInput().Push(PointerReleased{point});
    }
    StepSeconds(1);
    EXPECT_TRUE(AdManager::IsAdOnScreen());
    EXPECT_TRUE(IsOpen(pause_window));
    EXPECT_EQ(Record().m_totalFailCnt, fails) << "nothing happens behind the ad";

    // The retry or quit that was asked for goes on only now, and is counted once.
    host.services.ads.CloseFullScreen();
    StepSeconds(1.5f);
    EXPECT_FALSE(IsOpen(pause_window));
    EXPECT_EQ(Record().m_totalFailCnt, fails + 1);
    EXPECT_EQ(Record().m_totalPlayCnt, plays + 1) << "one way on, however often pressed";
    EXPECT_EQ(GameManager::EqualCurrentGameState(GAMESTATE::WorldMap),
              std::string_view(button) == "Panel/Quit");
  }
}

// ---- Language

TEST_F(OptionWindowTest, ALanguageButtonSavesTheLanguageMovesTheMarkAndRefreshesTheOptions) {
  OpenOptions();
  Tap(option_window, "Panel/Language");
  ASSERT_TRUE(IsOpen(language_window));
  const struct {
    const char* button;
    Language language;
  } cases[] = {{"Panel/AR", Language::AR}, {"Panel/DE", Language::DE}, {"Panel/EN", Language::EN}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    for (const char* label : {"Panel/Ribbon/Title", "Panel/Notifications/Label"}) {
      // Filling the labels with a wrong text proves that the language change rewrites them, even
      // in a window that lies under another.
      Part(option_window, label).GetComponent<Text>()->SetText("stale");
    }
    Tap(language_window, c.button);
    EXPECT_EQ(TableDataManager::Instance().CurrentLanguage(), c.language);
    EXPECT_EQ(TableDataManager::isArabic, c.language == Language::AR);
    // The fallback of -1 is no language, so a key that was never written cannot pass for a saved
    // choice.
    EXPECT_EQ(SecurityPlayerPrefs::GetInt(TableDataManager::kLanguageKey, -1),
              static_cast<int>(c.language));
    // Goes through every language so that a mark left on the previous choice is found too.
    for (int index = 0; index < static_cast<int>(kLanguageCodes.size()); ++index) {
      const std::string code = std::string(kLanguageCodes[index]);
      std::string name = code;
      std::ranges::transform(name, name.begin(), ::toupper);
      EXPECT_EQ(Part(language_window, "Panel/" + name + "/Mark").IsActiveSelf(),
                index == static_cast<int>(c.language))
          << code;
    }
    // LocalText is read after the change, so these are the texts of the new language.
    EXPECT_EQ(TextOf(language_window, "Panel/Ribbon/Title"), LocalText(184));
    EXPECT_EQ(TextOf(option_window, "Panel/Ribbon/Title"), LocalText(19));
    EXPECT_EQ(TextOf(option_window, "Panel/Notifications/Label"), LocalText(3502));
  }
}

TEST_F(OptionWindowTest, EveryLanguageButtonChoosesItsOwnLanguage) {
  OpenOptions();
  auto& window = *Windows().Open<LanguageWindow>(language_window);
  StepSeconds(0.6f);
  // Relies on kLanguageCodes standing in the same order as the Language values, since the index is
  // compared with the chosen language.
  for (int index = 0; index < static_cast<int>(kLanguageCodes.size()); ++index) {
    std::string name(kLanguageCodes[index]);
    std::ranges::transform(name, name.begin(), ::toupper);
    finger->Tap(Part(language_window, "Panel/" + name));
    // One tick is enough, because the choice must take effect with the press.
    Step();
    EXPECT_EQ(static_cast<int>(TableDataManager::Instance().CurrentLanguage()), index) << name;
  }
  window.ExitClick();
}

// ---- Options

TEST_F(OptionWindowTest, TheCreditsShowTheVersionOnceHoweverOftenTheWindowOpens) {
  OpenOptions();
  EXPECT_FALSE(Part(option_window, "Panel/Credits").IsActiveSelf());
  Tap(option_window, "Panel/Info");
  EXPECT_TRUE(Part(option_window, "Panel/Credits").IsActiveSelf());
  Tap(option_window, "Panel/Credits/Shut");
  EXPECT_FALSE(Part(option_window, "Panel/Credits").IsActiveSelf());

  // Each opening sets the version label again; adding to the old text would repeat the version.
  for (int i = 0; i < 3; ++i) {
    Tap(option_window, "Panel/Close");
    Windows().Open(option_window);
    StepSeconds(0.6f);
  }
  const std::string label = TextOf(option_window, "Panel/Credits/Version");
  const std::string version = "ver- " + TheEngine().GetHost().Info().version;
  EXPECT_TRUE(label.starts_with(version + " / ")) << label;
  // Searching from position 1 skips the version at the very start, so any find is a second copy.
  EXPECT_EQ(label.find(version, 1), std::string::npos) << label;
}

TEST_F(OptionWindowTest, TheNotificationSwitchTurnsTheSettingOverAndShowsIt) {
  OpenOptions();
  const bool wasOn = TimeManager::Instance->IsNotification();
  EXPECT_EQ(Part(option_window, "Panel/Notifications/Switch/On").IsActiveSelf(), wasOn);
  // Turns the setting over and back, so the test ends with the value it began with.
  for (const bool isOn : {!wasOn, wasOn}) {
    Tap(option_window, "Panel/Notifications");
    EXPECT_EQ(TimeManager::Instance->IsNotification(), isOn);
    EXPECT_EQ(Part(option_window, "Panel/Notifications/Switch/On").IsActiveSelf(), isOn);
  }
}

TEST_F(OptionWindowTest, StartingOverForgetsAllButTheAdFreeOptionAndEndsTheGame) {
  for (const bool isAdFree : {false, true}) {
    SCOPED_TRACE(isAdFree);
    OpenOptions();
    Save().gameAsset.MyGold = 4321;
    Save().gameOption.AdsFree = isAdFree;
    // Stored before the question is asked, so that answering No can be checked against the storage
    // and not just the running game.
    Save().SaveData();

    Tap(option_window, "Panel/StartOver");
    ASSERT_TRUE(IsOpen(two_button_window));
    Tap(two_button_window, "Panel/No");
    // This holds in the second round only because OpenOptions launched a new game after the first
    // one had asked to quit.
    EXPECT_FALSE(engine->WantsToQuit());
    EXPECT_EQ(GameData::LoadData()->gameAsset.MyGold, 4321);

    Tap(option_window, "Panel/StartOver");
    Tap(two_button_window, "Panel/Ok");
    EXPECT_TRUE(engine->WantsToQuit());
    const auto stored = GameData::LoadData();
    ASSERT_TRUE(stored);
    // Compares with a newly made GameData, so the test needs no fixed starting amount of gold.
    EXPECT_EQ(stored->gameAsset.MyGold, GameData().gameAsset.MyGold);
    // The option has to survive in both forms: an ad-free game stays so, and starting over must
    // not grant it to others.
    EXPECT_EQ(stored->gameOption.AdsFree, isAdFree);
  }
}

TEST_F(OptionWindowTest, EachLinkButtonOpensItsAddress) {
  // Fixed values make the support address predictable. They are set before the launch, and the
  // spaces in them show the encoding at work.
  host.info = {.productName = "Three match",
               .version = "2.1",
               .deviceModel = "Pixel 7",
               .operatingSystem = "Android 14",
               .graphicsVersion = "GLES 3"};
  OpenOptions();
  const struct {
    const char* button;
    std::string address;
  } cases[] = {
      {"Panel/Support",
       "mailto:support@example.com?subject=Three%20match&body=Support%20Mail.%0AApp%20Version%3A%20"
       "2.1%0ADevice%20Model%20%3A%20Pixel%207%0ADevice%20OS%20%3A%20Android%2014%0A%0A"},
      {"Panel/Privacy", TableDataManager::Instance().GetConfigs("privacypolicy")},
      {"Panel/Terms", TableDataManager::Instance().GetConfigs("termsofservice")},
  };
  for (const auto& c : cases) {
    // Cleared for each button, because the check wants exactly one address to have been opened.
    host.openedUrls.clear();
    Tap(option_window, c.button);
    EXPECT_THAT(host.openedUrls, testing::ElementsAre(c.address)) << c.button;
  }
}

TEST_F(OptionWindowTest, TheAddressEncodingKeepsOnlyLettersDigitsAndFourMarks) {
  // A space becomes %20 and not a plus sign, and the last letter becomes two codes because it
  // takes two bytes in UTF-8.
  EXPECT_EQ(OptionWindow::EscapeURL("a b+c&d\n/\u00e9"), "a%20b%2Bc%26d%0A%2F%C3%A9");
  EXPECT_EQ(OptionWindow::EscapeURL("Az09-_.~"), "Az09-_.~");
}

// ---- Cloud

class OptionCloudTest : public OptionWindowTest {
 protected:
  // Points the local games service at a folder that belongs to this test, so no saved game carries
  // over from another. The member folder already exists when this body runs.
  OptionCloudTest() {
    const auto settings = resources.Shared<Settings>().Section<GamesSettings>("games");
    host.services.games.Configure(settings, m_folder.Path());
  }

  // The message of the notice that is open; empty when none is.
  static std::string Notice() {
    if (!IsOpen(notice_window)) return "";
    return TextOf(notice_window, "Panel/Card/Message");
  }

  // Refuses sign-ins until the list is cleared, which leaves the options waiting for a sign-in
  // that does not come.
  void RefuseSignIn() {
    host.services.games.failures = {{GamesOperation::SignIn, GamesStatus::Canceled}};
  }

  // Pressing the button only opens a notice; the sign-in begins once its Ok is pressed.
  void AskAndAgree(const char* button) {
    Tap(option_window, button);
    Tap(notice_window, "Panel/Ok");
  }

  ScratchFolder m_folder;
};

TEST_F(OptionCloudTest, ACloudSaveSignsInFirstAndTheNoticeWithoutItsButtonCancels) {
  OpenOptions();
  Tap(option_window, "Panel/CloudSave");
  EXPECT_EQ(Notice(), LocalText(191));
  Tap(notice_window, "Panel/Close");
  // Waits as long as the successful save below, so a sign-in that had started after all would
  // show.
  StepSeconds(2);
  EXPECT_FALSE(host.services.games.IsSignedIn());

  AskAndAgree("Panel/CloudSave");
  StepSeconds(2);
  EXPECT_TRUE(host.services.games.IsSignedIn());
  EXPECT_FALSE(Loading::Instance->IsShown());
  // The notice at the end differs from the question at the start, so this also proves that the
  // save went through to its end.
  EXPECT_EQ(Notice(), LocalText(192));
}

TEST_F(OptionCloudTest, ASignInThatNeverComesEndsInTheErrorNoticeAfterAHundredSeconds) {
  OpenOptions();
  RefuseSignIn();
  AskAndAgree("Panel/CloudLoad");
  // With a wait of 100 seconds, Tap has already used 0.6, so this check comes at 98.6 and the next
  // one at 101.6, on either side of the limit.
  StepSeconds(OptionWindow::kSignInWaits - 2);
  EXPECT_TRUE(Loading::Instance->IsShown());
  EXPECT_EQ(Notice(), "");
  StepSeconds(3);
  EXPECT_FALSE(Loading::Instance->IsShown());
  constexpr int kSignInErrorText = 197;
  EXPECT_EQ(Notice(), LocalText(kSignInErrorText));
}

TEST_F(OptionCloudTest, ClosingTheOptionsCutsTheWaitShortAndTakesTheOverlayAway) {
  OpenOptions();
  RefuseSignIn();
  AskAndAgree("Panel/CloudSave");
  StepSeconds(5);
  ASSERT_TRUE(Loading::Instance->IsShown());
  // Only the options window is closed; the overlay belongs to the wait and has to go with it.
  Back();
  EXPECT_FALSE(IsOpen(option_window));
  EXPECT_FALSE(Loading::Instance->IsShown());

  // From here a sign-in would succeed, so a wait that had lived on would save and show a notice.
  // The step past the full wait also rules out a late error notice.
  host.services.games.failures.clear();
  StepSeconds(OptionWindow::kSignInWaits + 5);
  EXPECT_EQ(Notice(), "") << "the ended wait neither saves nor reports";
}

}  // namespace
