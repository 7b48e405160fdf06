/*
 * Drives the window manager of a launched game with opens, closes, back key presses, taps and
 * pause signals, then reads the result from the active children of the manager's object. The
 * fixture empties the stack and puts the game in its Main state before a test body runs. A
 * window's own closing runs as a clip over game time, so tests settle before they look at the
 * final stack, or step a few ticks to catch a window in mid clip. Callbacks add to one shared
 * counter, which tells how often they ran.
 */
#include "game/ui/windows/window_manager.h"

#include <functional>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/text/text.h"
#include "engine/ui/canvas_group.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager.h"
#include "game/data/security_player_prefs.h"
#include "game/data/table_data_manager.h"
#include "game/match/match_manager.h"
#include "game/ui/tutorial/tutorial_manager.h"
#include "game/ui/windows/agreement_window.h"
#include "game/ui/windows/notice_window.h"
#include "support/game_test.h"

namespace {

using enum WindowIds;
using testing::ElementsAre;
using testing::IsEmpty;

class WindowTest : public GameTest {
 protected:
  WindowTest() {
    for (const char* name : {"rate_window", "shop_window", "pause_window"}) {
      resources.AddFile(std::string("ui/") + name + ".json", R"({"NormalWindow": {}})");
    }
    // Parses but holds no window, so opening it must fail.
    resources.AddFile("ui/animal_get_window.json", "{}");
    Launch();
    Windows().CloseAll();
    GameManager::Instance->SetGameState(GAMESTATE::Main);
  }

  static WindowManager& Windows() { return *WindowManager::Instance; }
  SceneObject& Part(const std::string& path) { return *Windows().Object().Find(path); }
  void Settle() { StepSeconds(0.5f); }

  // From the lowest to the topmost.
  static std::vector<std::string> Shown() {
    std::vector<std::string> names;
    for (const auto& child : Windows().Object().Children()) {
      if (child->IsActive()) names.push_back(child->Name());
    }
    return names;
  }

  NoticeWindow& ShowNotice() {
    NoticeWindow& notice = *Windows().Open<NoticeWindow>(notice_window);
    notice.notice_setting("Hello", [this] { ++actions; });
    Settle();
    return notice;
  }

  // Whether the action starts the window sound, which is over within the second before it.
  bool Pops(const std::function<void()>& action) {
    StepSeconds(1);
    action();
    // No step follows the action, so the sound must start within the call itself. All sources are
    // searched, and the clip's name tells the window sound from others.
    const auto sources = SoundManager::Instance().Object().GetComponentsInChildren<AudioSource>();
    return std::ranges::any_of(sources, [](const AudioSource* source) {
      return source->IsPlaying() && source->Clip()->name == "popup";
    });
  }

  void LeaveAndReturn() {
    engine->paused.Emit(true);
    engine->paused.Emit(false);
  }

  int actions = 0;
};

TEST_F(WindowTest, TheDimLiesDirectlyBeneathTheTopmostInEveryOrder) {
  const WindowIds ids[] = {rate_window, shop_window, pause_window, notice_window};
  std::vector<std::string> stack;
  Random random(1);
  for (int i = 0; i < 300; ++i) {
    const WindowIds id = ids[random.Range(0, 4)];
    // Erased before either move: opening an open window lifts it to the top instead of adding it
    // twice, and closing one takes it out wherever it lies.
    std::erase(stack, EnumName(id));
    if (random.Range(0, 2) == 0) {
      Windows().Open(id);
      stack.emplace_back(EnumName(id));
    } else {
      Windows().Close(id);
    }
    std::vector<std::string> expected = stack;
    // A stack of a, b is shown as a, Dim, b, a single window as Dim, a, and an empty stack without
    // the dim. No step comes before the check, so the manager's Open and Close must take effect at
    // once.
    if (!stack.empty()) expected.insert(expected.end() - 1, "Dim");
    ASSERT_EQ(Shown(), expected);
  }
}

TEST_F(WindowTest, OpeningAnOpenWindowRaisesItAndRunsItsInitButNotItsOpenCall) {
  NoticeWindow& notice = ShowNotice();
  notice.OpenCall = [this] { ++actions; };
  Windows().Open(game_quit_window);
  SceneObject& title = Part("notice_window/Panel/Ribbon/Title");
  title.GetComponent<Text>()->SetText("Stale");

  EXPECT_TRUE(Pops([&] { Windows().Open(notice_window); }));
  EXPECT_THAT(Shown(), ElementsAre("game_quit_window", "Dim", "notice_window"));
  EXPECT_EQ(title.GetComponent<Text>()->GetText(), "Notice");
  EXPECT_EQ(actions, 0);
}

TEST_F(WindowTest, ACloseIsHeardEvenOfAClosedWindowButCloseAllIsSilent) {
  ShowNotice();
  EXPECT_FALSE(Pops([&] { Windows().CloseAll(); }));
  // The notice was closed one line earlier, and the sound still plays.
  EXPECT_TRUE(Pops([&] { Windows().Close(notice_window); }));
  EXPECT_FALSE(Pops([&] { Windows().Open<BaseWindow>(notice_window, /*isPlayEff=*/false); }));
}

TEST_F(WindowTest, OpeningAWindowInItsClosingClipDoesNotKeepItOpen) {
  ShowNotice().Close();
  // Three ticks in, the closing clip is still running, and the Open that follows doesn't cancel
  // it.
  Step(3);
  Windows().Open(notice_window);
  Settle();
  EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(WindowTest, ALayoutThatIsMissingOrHasNoWindowOpensNothing) {
  EXPECT_FALSE(Windows().Open<BaseWindow>(animal_list_window));
  EXPECT_FALSE(Windows().Open<BaseWindow>(animal_get_window));
  EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(WindowTest, TheBackKeyAsksToQuitAndThenReachesOnlyTheTopmost) {
  // With nothing open the key brings up the quit window. The second press closes the notice above
  // it, and the third comes while that closing clip still runs and must not fall through to the
  // quit window.
  PressBack();
  ShowNotice();
  PressBack();
  PressBack();
  Settle();
  EXPECT_THAT(Shown(), ElementsAre("Dim", "game_quit_window"));
  EXPECT_EQ(actions, 0);

  PressBack();
  Settle();
  EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(WindowTest, InAStageTheBackKeySkipsTheTutorialOrPausesABoardAtRest) {
  GameManager::Instance->SetGameState(GAMESTATE::ThreeMatch);
  MatchManager& match = *MatchManager::Instance;
  // Disabled so the board doesn't move on from the values set below.
  match.SetEnabled(false);
  const auto pauses = [&](StepType step, bool isSwitching, MatchState state) {
    Windows().CloseAll();
    match.m_StepType = step;
    match.isSwitching = isSwitching;
    match.m_MatchState = state;
    PressBack();
    return Windows().IsActive(pause_window);
  };
  // At rest means Wait with no switching; once the stage is cleared, the Clear step pauses as
  // well.
  EXPECT_TRUE(pauses(StepType::Wait, false, MatchState::Playing));
  EXPECT_FALSE(pauses(StepType::Wait, true, MatchState::Playing));
  EXPECT_FALSE(pauses(StepType::Matching, false, MatchState::Playing));
  EXPECT_TRUE(pauses(StepType::Clear, false, MatchState::GameClear));

  TutorialManager::Instance->isTutorial = true;
  EXPECT_FALSE(pauses(StepType::Wait, false, MatchState::Playing));
  EXPECT_FALSE(TutorialManager::Instance->isTutorial);
}

TEST_F(WindowTest, ComingBackPausesAStageInPlayUnlessTheShopIsOpen) {
  // Three returns that must not pause share the check below: one outside a stage, one signalled
  // with no leaving before it, and one with the shop open.
  LeaveAndReturn();
  GameManager::Instance->SetGameState(GAMESTATE::ThreeMatch);
  MatchManager::Instance->m_MatchState = MatchState::Playing;
  engine->paused.Emit(false);
  Windows().Open(shop_window);
  LeaveAndReturn();
  EXPECT_FALSE(Windows().IsActive(pause_window));

  Windows().Close(shop_window);
  LeaveAndReturn();
  EXPECT_TRUE(Windows().IsActive(pause_window));
}

TEST_F(WindowTest, AClosingWindowTakesNoSecondClickEvenInTheSameTick) {
  Windows().Open<AgreementWindow>(agreement_window)->SetUI([this] { ++actions; });
  Settle();
  // All three clicks are queued before one step. The first Ok runs the action and starts the
  // closing; the second Ok and the Decline, which would ask the engine to quit, must have no
  // effect.
  for (const char* button : {"Ok", "Ok", "Decline"}) {
    const Vec2 point = Finger::ScreenPointOf(*Part("agreement_window/Panel").Find(button));
    engine->GetInput().Push(PointerPressed{point});
    engine->GetInput().Push(PointerReleased{point});
  }
  Step();
  finger->Tap(Part("agreement_window/Panel/Ok"));

  EXPECT_TRUE(Windows().GetWindow(agreement_window)->IsClosing());
  EXPECT_EQ(actions, 1);
  EXPECT_FALSE(engine->WantsToQuit());
}

TEST_F(WindowTest, APressThatIsHeldWhileTheBackKeyClosesIsNoClick) {
  ShowNotice();
  finger->Press(Finger::ScreenPointOf(Part("notice_window/Panel/Ok")));
  PressBack();
  finger->Lift();
  Settle();
  EXPECT_EQ(actions, 0);
}

TEST_F(WindowTest, AWindowThatWasBrokenOffInMidClipOpensCleanly) {
  ShowNotice().Close();
  // Eight ticks leave the clip partway and CloseAll cuts it off there, so the next opening must
  // set alpha and panel position back.
  Step(8);
  Windows().CloseAll();

  const NoticeWindow& notice = ShowNotice();
  EXPECT_FALSE(notice.IsClosing());
  EXPECT_EQ(notice.Object().GetComponent<CanvasGroup>()->alpha, 1);
  EXPECT_THAT(Part("notice_window/Panel").LocalPosition(), IsNear(Vec3(0)));
  finger->Tap(Part("notice_window/Panel/Ok"));
  Settle();
  EXPECT_EQ(actions, 1);
  EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(WindowTest, ANoticesActionMayShowTheNextNotice) {
  // The action reopens the very window whose button was tapped, and the closing must not take the
  // new notice with it.
  ShowNotice().notice_setting("Save?", [this] {
    Windows().Open<NoticeWindow>(notice_window)->notice_setting("Saved", [this] { ++actions; });
  });
  finger->Tap(Part("notice_window/Panel/Ok"));
  StepSeconds(1);
  EXPECT_THAT(Shown(), ElementsAre("Dim", "notice_window"));
  EXPECT_EQ(Part("notice_window").GetComponent<CanvasGroup>()->alpha, 1);

  finger->Tap(Part("notice_window/Panel/Ok"));
  Settle();
  EXPECT_EQ(actions, 1);
}

TEST_F(WindowTest, CloseCallRunsOnceAndNotWhenTheGameQuits) {
  ShowNotice().CloseCall = [this] { ++actions; };
  Windows().CloseAll();
  // Shown again without a new CloseCall: the old one is used up and doesn't run a second time.
  ShowNotice();
  Windows().CloseAll();
  EXPECT_EQ(actions, 1);

  ShowNotice().CloseCall = [this] { ++actions; };
  Quit();
  EXPECT_EQ(actions, 1);
}

TEST_F(WindowTest, TheAgreementOpensItsLinksAndIsLeftOnlyByItsButtons) {
  SecurityPlayerPrefs::DeleteKey(AgreementWindow::kAgreedKey);
  Windows().Open(agreement_window);
  PressBack();
  Settle();

  SceneObject& terms = Part("agreement_window/Panel/Card/Terms");
  const auto& links = terms.GetComponent<Text>()->Layout().links;
  // A child placed in the text's own coordinates gives the finger something to tap: the middle of
  // the first link, the origin, which must open nothing, and the middle of the last link.
  SceneObject& spot = terms.AddChild("Spot");
  for (Vec2 point :
       {links.front().area.PointAt(Vec2(0.5f)), Vec2(0), links.back().area.PointAt(Vec2(0.5f))}) {
    spot.SetLocalPosition({point, 0});
    finger->Tap(spot);
  }
  const TableDataManager& tables = TableDataManager::Instance();
  EXPECT_THAT(host.openedUrls,
              ElementsAre(tables.GetConfigs("privacypolicy"), tables.GetConfigs("termsofservice")));

  finger->Tap(Part("agreement_window/Panel/Decline"));
  EXPECT_TRUE(engine->WantsToQuit());
  EXPECT_EQ(SecurityPlayerPrefs::GetInt(AgreementWindow::kAgreedKey, 0), 0);
  // Decline has not closed the window, since a closing one takes no clicks, so Ok still counts.
  finger->Tap(Part("agreement_window/Panel/Ok"));
  EXPECT_EQ(SecurityPlayerPrefs::GetInt(AgreementWindow::kAgreedKey, 0), 1);
}

}  // namespace
