/*
 * Opens message windows over the launched game, presses their buttons or the back key, and checks
 * the texts, the actions run and the windows left open. It covers the one and two button offers,
 * the how-to-play pages, the rate prompt, the games service window and the consent question.
 * Offers follow a fixed order: open the window, set it up with texts and actions, then press. The
 * windows come from the shared WindowManager, so the state one press leaves behind is there for
 * the next step.
 */
#include <string>

#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "game/core/game_manager.h"
#include "game/data/game_data.h"
#include "game/data/local_text.h"
#include "game/data/security_player_prefs.h"
#include "game/match/match_manager.h"
#include "game/services/gpgs_manager.h"
#include "game/ui/widgets/atlas_manager.h"
#include "game/ui/windows/consent_window.h"
#include "game/ui/windows/game_info_window.h"
#include "game/ui/windows/one_button_window.h"
#include "game/ui/windows/window_manager.h"
#include "host/services/local_games.h"
#include "support/game_test.h"

namespace {

using enum WindowIds;
using testing::ElementsAre;

class MessageWindowTest : public GameTest {
 protected:
  // Launching can leave windows of its own open, so they are closed first. The Main state matters
  // too: in ThreeMatch an open offer also blocks the board.
  MessageWindowTest() {
    Launch();
    Windows().CloseAll();
    GameManager::Instance->SetGameState(GAMESTATE::Main);
  }

  static WindowManager& Windows() { return *WindowManager::Instance; }
  // Looks the part up without checking for null, so the window must exist already and the path
  // must match its layout.
  static SceneObject& Part(WindowIds id, const std::string& path) {
    return *Windows().GetWindow(id)->Object().Find(path);
  }
  static std::string TextOf(WindowIds id, const std::string& path) {
    return Part(id, path).GetComponent<Text>()->GetText();
  }
  void Tap(WindowIds id, const std::string& path) {
    finger->Tap(Part(id, path));
    // Gives the window time to finish opening or closing before the test looks at it.
    StepSeconds(0.5f);
  }
  void Back() {
    PressBack();
    StepSeconds(0.5f);
  }
  static TouchState Touch() { return MatchManager::Instance->m_TouchState; }

  // Returns the window itself so that a test can chain the set-up call. Opening does not set texts
  // or actions, so whatever an earlier set-up left is still there until the next one.
  template <class Window = OneButtonWindow>
  Window& OpenOffer(WindowIds id) {
    auto& window = *Windows().Open<Window>(id);
    StepSeconds(0.5f);
    return window;
  }

  // The action holds a reference to the counter, and a window may keep the action after the press.
  // The counter must therefore live until the action has been run or replaced.
  Action Count(int& counter) {
    return [&counter] { ++counter; };
  }

  // Running totals that are not reset between steps, so an unchanged number proves that a later
  // press ran nothing.
  int oks = 0;
  int closes = 0;
};

// Runs the set-ups one after another on the same window, so a case without an icon also has to
// undo what the case before it showed.
TEST_F(MessageWindowTest, EachSetUpShowsItsTextsCountAndIcon) {
  struct Case {
    std::function<void(OneButtonWindow&)> setUp;
    std::string title, message, count, icon;
  };
  // The item and coin rewards put this second line under their message. With an unknown item, as
  // in the last case, it is all that remains.
  const std::string line = "\n" + LocalText(251);
  const Case cases[] = {
      {[](auto& w) { w.SetUI("Hi", "There", 0, "coin", nullptr); }, "Hi", "There", "+0", "coin"},
      {[](auto& w) { w.SetUI(18, 252, 3, "Mission_B", nullptr); }, LocalText(18), LocalText(252),
       "+3", "Mission_B"},
      {[](auto& w) { w.SetUI(-1, -1, -1, "", nullptr); }, "", "", "", ""},
      {[](auto& w) { w.SetUIByCoin(288, 289, 200, nullptr); }, LocalText(288), LocalText(289),
       "+200", "coin"},
      {[](auto& w) { w.SetUIByCoinGet(50, nullptr); }, LocalText(18), LocalText(250) + line, "+50",
       "coin"},
      {[](auto& w) { w.SetUI(5, 6, 2, 1, nullptr); }, LocalText(5), LocalText(6), "+2", "item_02"},
      {[](auto& w) { w.SetUI(5, 6, 2, 3, nullptr); }, LocalText(5), LocalText(6), "+2", ""},
      {[](auto& w) { w.SetUIByItemGet(1, 2, nullptr); }, LocalText(18), LocalText(50) + line, "+1",
       "tool_03"},
      {[](auto& w) { w.SetUIByItemGet(1, -1, nullptr); }, LocalText(18), line, "+1", ""},
  };
  OneButtonWindow& window = OpenOffer(one_button_window);
  SceneObject& message = Part(one_button_window, "Panel/Message");
  SceneObject& icon = Part(one_button_window, "Panel/Icon");
  // Both places are read before the first set-up, since a set-up may move the message.
  const Vec3 home = message.LocalPosition();
  const Vec3 countPlace = Part(one_button_window, "Panel/Count").LocalPosition();
  for (const Case& c : cases) {
    // Numbers have edge cases of their own: a count of 0 shows "+0", while -1 empties the count,
    // and a text index of -1 gives an empty text.
    c.setUp(window);
    SCOPED_TRACE(c.title + " / " + c.count + " / " + c.icon);
    EXPECT_EQ(TextOf(one_button_window, "Panel/Ribbon/Title"), c.title);
    EXPECT_EQ(TextOf(one_button_window, "Panel/Message"), c.message);
    EXPECT_EQ(TextOf(one_button_window, "Panel/Count"), c.count);
    const Sprite* sprite = c.icon.empty() ? nullptr : AtlasManager::Instance->GetSprite(c.icon);
    EXPECT_EQ(icon.IsActiveSelf(), sprite != nullptr);
    if (sprite) {
      EXPECT_EQ(icon.GetComponent<Image>()->sprite, sprite);
    }
    // Without an icon the message moves to where the count stands; the next case with an icon must
    // bring it back.
    EXPECT_THAT(message.LocalPosition(), IsNear(sprite ? home : countPlace));
  }
}

TEST_F(MessageWindowTest, TheBackKeyDoesWhatTheOneButtonDoesAndTheClosingButtonOfTwo) {
  OpenOffer(one_button_window).SetUI(18, 252, 1, "coin", Count(oks));
  Back();
  // With one button the back key counts as consent: it runs the action and closes the window.
  EXPECT_FALSE(Windows().IsActive(one_button_window));
  EXPECT_EQ(oks, 1);

  OpenOffer<TwoButtonWindow>(two_button_window)
      .SetUI(288, 289, 1, "coin", Count(oks), Count(closes));
  Back();
  EXPECT_FALSE(Windows().IsActive(two_button_window));
  // With two buttons the back key counts as a refusal, so only the closing action runs and oks
  // stays at 1.
  EXPECT_EQ(oks, 1);
  EXPECT_EQ(closes, 1);

  // Both actions are forgotten: the next set-up without a closing action runs none.
  OpenOffer<TwoButtonWindow>(two_button_window).SetUIByCoin(288, 289, 200, Count(oks));
  Tap(two_button_window, "Panel/No");
  EXPECT_EQ(closes, 1);
  OpenOffer<TwoButtonWindow>(two_button_window).SetUI(288, 289, 1, "", Count(oks), Count(closes));
  Tap(two_button_window, "Panel/Ok");
  EXPECT_EQ(oks, 2);
  EXPECT_EQ(closes, 1);
}

TEST_F(MessageWindowTest, TheCloseButtonKeepsTheActionUntilTheNextSetUpReplacesIt) {
  OneButtonWindow& window = OpenOffer(one_button_window);
  // The counter is local, yet the window holds on to its action after Close. The set-up below
  // replaces that action while the counter still lives.
  int replaced = 0;
  window.SetUI(18, 252, 1, "coin", Count(replaced));
  Tap(one_button_window, "Panel/Close");
  EXPECT_EQ(replaced, 0);

  OpenOffer(one_button_window).SetUI(18, 252, 1, "coin", Count(oks));
  Tap(one_button_window, "Panel/Ok");
  // The second press lands on a window that has already closed and must not give the reward again.
  Tap(one_button_window, "Panel/Ok");
  EXPECT_EQ(replaced, 0);
  EXPECT_EQ(oks, 1);
}

TEST_F(MessageWindowTest, InAStageTheBoardStaysBlockedWhileEitherWindowIsOpen) {
  // In the Main state opening an offer leaves the touch state alone; the same call in ThreeMatch
  // has to block it.
  MatchManager::Instance->SetTouchState(TouchState::Switching);
  OpenOffer(one_button_window);
  EXPECT_EQ(Touch(), TouchState::Switching);
  Windows().CloseAll();

  GameManager::Instance->SetGameState(GAMESTATE::ThreeMatch);
  // With the match manager disabled, the touch state changes here are down to the windows.
  MatchManager::Instance->SetEnabled(false);
  OpenOffer(one_button_window).SetUI(18, 252, 1, "coin", nullptr);
  EXPECT_EQ(Touch(), TouchState::NotTouch);
  OpenOffer<TwoButtonWindow>(two_button_window).SetUI(288, 289, 1, "coin", nullptr, nullptr);
  Tap(two_button_window, "Panel/No");
  // The one button window is still open underneath, so closing the other must not free the board
  // yet. Only the last window to close does that.
  EXPECT_EQ(Touch(), TouchState::NotTouch);
  Tap(one_button_window, "Panel/Ok");
  EXPECT_EQ(Touch(), TouchState::Switching);

  OpenOffer<TwoButtonWindow>(two_button_window);
  EXPECT_EQ(Touch(), TouchState::NotTouch);
  Back();
  EXPECT_EQ(Touch(), TouchState::Switching);
}

TEST_F(MessageWindowTest, HowToPlayCountsTheLayoutsPagesAndClosesAfterTheLast) {
  // This layout replaces the game's own and has three pages, which shows that the total in "1/3"
  // comes from m_infoPage and is not fixed. It has to be added before the window is opened.
  resources.AddFile("ui/game_info_window.json", R"({
    "RectTransform": {},
    "GameinfoWindow": {"m_title": "Title", "m_nowPageLabel": "Page", "m_nexTlabel": "Next",
                       "m_infoPage": ["A", "B", "C"]},
    "children": [
      {"name": "Title", "RectTransform": {}, "Text": {}},
      {"name": "Page", "RectTransform": {}, "Text": {}},
      {"name": "Next", "RectTransform": {}, "Text": {}},
      {"name": "A", "RectTransform": {}, "children": [{"name": "Words", "RectTransform": {}, "Text": {}}]},
      {"name": "B", "RectTransform": {}, "children": [{"name": "Words", "RectTransform": {}, "Text": {}}]},
      {"name": "C", "RectTransform": {}, "children": [{"name": "Words", "RectTransform": {}, "Text": {}}]}
    ]
  })");
  auto& window = *Windows().Open<GameinfoWindow>(game_info_window);
  // Joins the page label with the name of each page that is active, so two pages showing at once
  // would read "2/3 AB" and fail.
  const auto shown = [] {
    std::string pages;
    for (const char* page : {"A", "B", "C"}) {
      if (Part(game_info_window, page).IsActiveSelf()) pages += page;
    }
    return TextOf(game_info_window, "Page") + " " + pages;
  };
  std::vector<std::string> seen{shown()};
  for (int press = 0; press < 2; ++press) {
    window.NextPage();
    seen.push_back(shown());
  }
  EXPECT_THAT(seen, ElementsAre("1/3 A", "2/3 B", "3/3 C"));
  EXPECT_EQ(TextOf(game_info_window, "C/Words"), LocalText(27));

  // A press on the last page closes the window instead of going round; opening it again starts at
  // the first page.
  window.NextPage();
  StepSeconds(0.5f);
  EXPECT_FALSE(Windows().IsActive(game_info_window));
  Windows().Open(game_info_window);
  EXPECT_EQ(shown(), "1/3 A");
}

TEST_F(MessageWindowTest, EitherAnswerToTheRatePromptIsKept) {
  for (const char* button : {"Panel/Rate", "Panel/Close"}) {
    GameManager::Instance->m_GameData->gameOption.RateRecodeChk = false;
    // The cleared flag is saved as well, so that the stored game says false before the prompt
    // opens. Otherwise the second round would find the true that the first one stored.
    GameManager::Instance->m_GameData->SaveData();
    Windows().Open(rate_window);
    StepSeconds(0.5f);
    Tap(rate_window, button);
    EXPECT_FALSE(Windows().IsActive(rate_window)) << button;
    // Reads the game back from storage, since a flag set only in memory would be lost at the next
    // start.
    EXPECT_TRUE(GameData::LoadData()->gameOption.RateRecodeChk) << button;
  }
}

TEST_F(MessageWindowTest, WithoutASignInTheGamesServiceWindowSignsInAndThenShowsTheScreen) {
  LocalGames& service = host.services.games;
  ASSERT_FALSE(service.IsSignedIn());
  Windows().Open(game_center_window);
  StepSeconds(0.5f);
  EXPECT_FALSE(Part(game_center_window, "Panel/SignOut").IsActiveSelf());
  // A single press has to do both: sign in, then go on to the screen that was asked for.
  Tap(game_center_window, "Panel/Achievements");
  EXPECT_TRUE(service.IsSignedIn());
  EXPECT_THAT(service.shownScreens, testing::ElementsAre(LocalGames::Screen::Achievements));
  // The request is cleared once it has been served.
  EXPECT_FALSE(GPGS_Manager::Instance->IsAchivementOpen);

  ASSERT_TRUE(service.CloseScreen());
  Tap(game_center_window, "Panel/Leaderboards");
  // The whole list is compared, so the leaderboards must follow without the achievements being
  // shown a second time.
  EXPECT_THAT(service.shownScreens, testing::ElementsAre(LocalGames::Screen::Achievements,
                                                         LocalGames::Screen::Leaderboards));
}

TEST_F(MessageWindowTest, TheConsentQuestionTakesNoBackKeyAndLeavingQuits) {
  ConsentWindow& window = *Windows().Open<ConsentWindow>(consent_window);
  window.consentFormShow = Count(oks);
  StepSeconds(0.5f);
  Back();
  EXPECT_TRUE(Windows().IsActive(consent_window));
  EXPECT_TRUE(Windows().IsActive(game_quit_window));
  // The back key put the quit question on top, so it has to go before the buttons below can be
  // pressed.
  Windows().Close(game_quit_window);

  Tap(consent_window, "Panel/Agree");
  EXPECT_EQ(oks, 1);
  // Agreeing only runs the action; the window does not close itself.
  EXPECT_TRUE(Windows().IsActive(consent_window));
  EXPECT_FALSE(engine->WantsToQuit());
  Tap(consent_window, "Panel/Leave");
  EXPECT_TRUE(engine->WantsToQuit());
}

}  // namespace
