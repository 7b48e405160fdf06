/*
 * Plays small sketched stages with the pointer and checks the windows around them: the goals
 * before play, the continue offer and game over after a fail, and the result after a clear. A test
 * reaches its window either by playing the board's one move until the stage ends, or by opening it
 * directly with score, record and wallet set by hand. Presses are often doubled and followed by
 * the back key or a rival button, to show that the first one alone counts. Waits let windows
 * finish moving, and are left out where a press should land in a closing one.
 */
#include "engine/input/input.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/game_manager.h"
#include "game/core/player_asset_manager.h"
#include "game/data/game_data.h"
#include "game/data/local_text.h"
#include "game/ui/hud/goal_item.h"
#include "game/ui/map/stage_item_manager.h"
#include "game/ui/widgets/placement_tweens.h"
#include "game/ui/windows/game_continue_window.h"
#include "game/ui/windows/game_result_window.h"
#include "game/ui/windows/window_manager.h"
#include "sketch/sketch.h"
#include "support/stage_test.h"

namespace {

using enum WindowIds;

// One move, the red at (2, 2) going up, makes a row of four reds.
const std::string kOneMove = R"(G G B G
                                R R Y R
                                Y B R Y
                                P P O P
                                stars 500 900 1400
                                )";

// Record and Wallet hand out references to the live data, so a test can set up a case by writing
// through them, while StoredWallet is a fresh load that shows what was really saved.
class StageWindowTest : public StageTest {
 protected:
  static WindowManager& Windows() { return *WindowManager::Instance; }
  static bool IsOpen(WindowIds id) { return Windows().IsActive(id); }
  SceneObject& Part(WindowIds id, const std::string& path) {
    return *Windows().GetWindow(id)->Object().Find(path);
  }
  // Press it twice in one tick, as a quick finger does.
  void DoubleTap(WindowIds id, const std::string& path) {
    // Aimed once, for both presses, at where the button stands now. There is no wait beforehand,
    // so the caller must let the window finish opening.
    const Vec2 point = Finger::ScreenPointOf(Part(id, path));
    for (int i = 0; i < 2; ++i) {
      engine->GetInput().Push(PointerPressed{point});
      engine->GetInput().Push(PointerReleased{point});
    }
    Step();
  }
  void AwaitWindow(WindowIds id) {
    StepUntil([id] { return IsOpen(id); });
    // A window counts as active while it is still opening, and half a second lets it come to rest
    // before it is pressed.
    StepSeconds(0.5f);
  }
  // Plays the one move with only one move to make, so the stage fails.
  void FailOnce() {
    // A row of four reds cannot reach 99, so the goal is still open when the single move is spent.
    Play(kOneMove + "moves 1\n mission Red 99");
    // Cells are column and row, counted from zero at the top left. The red at (2, 2) changes
    // places with the yellow at (2, 1), and the second row becomes R R R R.
    DragCell({2, 2}, {2, 1});
    AwaitWindow(game_continue_window);
  }

  // Looks up stage 1 whatever m_StageIndex says, so tests that move the index still read this
  // record.
  static StageSaveData& Record() { return GameManager::Instance->m_GameData->SSD_GetData(1); }
  static GameAsset& Wallet() { return GameManager::Instance->m_GameData->gameAsset; }
  static GameAsset StoredWallet() { return GameData::LoadData()->gameAsset; }
  static GAMESTATE Screen() { return GameManager::Instance->GetGameState(); }
};

TEST_F(StageWindowTest, TheMissionWindowShowsTheGoalsTheStageKeepsAndPlayBeginsWhenItHasGone) {
  Launch();
  GameManager::Instance->SetGameState(GAMESTATE::ThreeMatch);
  Match().m_DataSet = 1;
  // Five goals are set, one more than the window's four places. Purple 8 must be left out without
  // pushing another goal aside.
  Match().StartGame(std::make_unique<Stage>(
      SketchStage(kOneMove + "mission Red 4\n mission Yellow 5\n mission Green 6\n mission Blue 7\n"
                             "mission Purple 8")));
  StepSeconds(1);

  std::vector<std::string> shown;
  for (int slot = 0; slot < 4; ++slot) {
    SceneObject& goal = Part(mission_window, "Panel/Well/Goals/Goal" + std::to_string(slot));
    if (!goal.IsActiveSelf()) continue;
    // The goals were sketched in the order of the mission kinds, which count from 1 here, so slot
    // 0 must show the picture of kind 1.
    ASSERT_EQ(goal.GetComponent<Image>()->sprite,
              GoalItem::GetMissionSprite(static_cast<MissionKind>(slot + 1)));
    shown.push_back(goal.GetComponentInChildren<Text>()->GetText());
  }
  EXPECT_THAT(shown, testing::ElementsAre("4", "5", "6", "7"));

  // The first press starts the closing; the second press and the back key arrive during it and
  // must neither cut it short nor start play early.
  DoubleTap(mission_window, "Panel");
  PressBack();
  EXPECT_TRUE(Windows().GetWindow(mission_window)->IsClosing());
  EXPECT_EQ(Match().m_MatchState, MatchState::PrepareGame);
  StepUntil([] { return !IsOpen(mission_window); });
  EXPECT_EQ(Match().m_MatchState, MatchState::Playing);
  // Longer than the window's own time limit, so a timer still running after the early close would
  // show its effect here.
  StepSeconds(3);
  EXPECT_FALSE(IsOpen(mission_window));
  EXPECT_EQ(Match().m_MatchState, MatchState::Playing);
}

TEST_F(StageWindowTest, TheMissionWindowClosesByItselfAfterThreeSeconds) {
  Launch();
  GameManager::Instance->SetGameState(GAMESTATE::ThreeMatch);
  Match().m_DataSet = 1;
  Match().StartGame(std::make_unique<Stage>(SketchStage(kOneMove)));
  // Just short of the three seconds. The next wait ends at 3.3, which leaves the closing clip time
  // to finish.
  StepSeconds(2.9f);
  EXPECT_TRUE(IsOpen(mission_window));
  StepSeconds(0.4f);
  EXPECT_FALSE(IsOpen(mission_window));
  EXPECT_EQ(Match().m_MatchState, MatchState::Playing);
}

TEST_F(StageWindowTest, AContinueIsGrantedOnceWhateverElseIsPressed) {
  FailOnce();
  const int fails = Record().m_totalFailCnt;
  // The first press takes the continue. The back key and End would both give up, but they come too
  // late to count.
  DoubleTap(game_continue_window, "Panel/Price");
  PressBack();
  DoubleTap(game_continue_window, "Panel/End");
  StepUntil([] { return Match().m_MatchState == MatchState::Playing; });
  // Time enough for a game over window to appear, had one of the later presses asked for it.
  StepSeconds(2);

  // The only move had been spent, so 5 is one grant; two would make 10.
  EXPECT_EQ(Match().m_CSD->limit_Move, 5);
  EXPECT_FALSE(IsOpen(game_continue_window));
  EXPECT_FALSE(IsOpen(game_over_window));
  EXPECT_EQ(Record().m_totalFailCnt, fails);
}

TEST_F(StageWindowTest, ContinuesAreFreeUpToStageTwentyAndThenFirstFreeAndLaterForCoins) {
  constexpr int kFreeText = 46;
  // Gives the window a failed match to stand on. The stage and the fail count it is asked about
  // are then set by hand for each offer.
  FailOnce();
  const struct {
    int stage;
    int failCnt;
    std::string price;  // Empty where the free-continue button shows instead.
    // The wallet is shown only where coins are asked for, so it stays hidden for both kinds of
    // free offer.
    bool showsCoins;
  } offers[] = {
      {20, 1, LocalText(kFreeText), false},
      {20, 2, LocalText(kFreeText), false},
      {20, 5, LocalText(kFreeText), false},
      {21, 1, "", false},
      {21, 2, "150", true},
      {21, 3, "250", true},
      {21, 4, "250", true},
  };
  for (const auto& offer : offers) {
    SCOPED_TRACE(testing::Message() << "stage " << offer.stage << ", fail " << offer.failCnt);
    // Only the number changes, not the board, which is enough because the offer depends on the
    // stage number and the fail count.
    Match().m_StageIndex = offer.stage;
    auto& window = *Windows().Open<GameContinueWindow>(game_continue_window);
    window.SetUI(GameContinueType::MovePlus, offer.failCnt);

    // Exactly one of the two buttons shows. Up to stage 20 a free continue still uses the price
    // button, with a text in place of a number.
    EXPECT_EQ(Part(game_continue_window, "Panel/Price").IsActiveSelf(), !offer.price.empty());
    EXPECT_EQ(Part(game_continue_window, "Panel/Free").IsActiveSelf(), offer.price.empty());
    EXPECT_EQ(Part(game_continue_window, "Panel/Wallet").IsActiveSelf(), offer.showsCoins);
    if (!offer.price.empty()) {
      EXPECT_EQ(Part(game_continue_window, "Panel/Price/Label").GetComponent<Text>()->GetText(),
                offer.price);
    }
  }
}

TEST_F(StageWindowTest, AContinueForCoinsIsPaidOnceAndOnlyWithCoinsEnough) {
  // The price from the third fail on, past stage 20, as in the offers above.
  constexpr int kPrice = 250;
  for (const int coins : {kPrice - 1, kPrice}) {
    SCOPED_TRACE(testing::Message() << coins << " coins");
    FailOnce();
    Wallet().MyGold = coins;
    // Saved by hand so that in the pass that is one coin short, the stored wallet can be expected
    // to hold the same 249 coins.
    GameManager::Instance->m_GameData->SaveData();
    // The window opened with the offer for stage 1. Setting it up again turns it into the third
    // fail of stage 21, the one that costs 250.
    Match().m_StageIndex = 21;
    Windows()
        .GetWindow<GameContinueWindow>(game_continue_window)
        ->SetUI(GameContinueType::MovePlus, 3);
    DoubleTap(game_continue_window, "Panel/Price");
    StepSeconds(2);

    const bool isPaid = coins >= kPrice;
    // The exact price leaves 0, so a second charge from the double press would show as a different
    // number.
    EXPECT_EQ(Wallet().MyGold, isPaid ? 0 : coins);
    EXPECT_EQ(StoredWallet().MyGold, isPaid ? 0 : coins);
    EXPECT_EQ(IsOpen(game_continue_window), !isPaid);
    EXPECT_EQ(Match().m_MatchState, isPaid ? MatchState::Playing : MatchState::GameFail);
  }
}

TEST_F(StageWindowTest, GivingUpLeadsToOneGameOverWindowThatRecordsTheFailOnce) {
  FailOnce();
  const int plays = Record().m_totalPlayCnt;
  const int fails = Record().m_totalFailCnt;
  // Back means giving up here, and the press on the price that follows must not buy a continue
  // after all.
  PressBack();
  DoubleTap(game_continue_window, "Panel/Price");
  AwaitWindow(game_over_window);
  // Opened a second time on purpose: the fail is recorded with the window, and repeating the call
  // must not count it again.
  Windows().Open(game_over_window);
  StepSeconds(1);

  EXPECT_EQ(Match().m_MatchState, MatchState::GameFail);
  EXPECT_EQ(Record().m_totalPlayCnt, plays + 1);
  EXPECT_EQ(Record().m_totalFailCnt, fails + 1);
  EXPECT_EQ(GameData::SSD_Load(1)->m_totalFailCnt, fails + 1);
}

TEST_F(StageWindowTest, TheGameOverWindowLeadsOnOnceTheFirstWayThatWasPressed) {
  for (const bool isReplay : {false, true}) {
    SCOPED_TRACE(isReplay ? "replay" : "exit");
    FailOnce();
    PressBack();
    AwaitWindow(game_over_window);
    // The first press decides. Back and the other button then reach a window that is already
    // leaving, and must not change where it leads.
    DoubleTap(game_over_window, isReplay ? "Panel/Replay" : "Panel/Exit");
    PressBack();
    DoubleTap(game_over_window, isReplay ? "Panel/Exit" : "Panel/Replay");
    StepSeconds(1);

    EXPECT_EQ(Screen(), isReplay ? GAMESTATE::ThreeMatch : GAMESTATE::WorldMap);
    EXPECT_EQ(IsOpen(mission_window), isReplay);
    EXPECT_FALSE(IsOpen(game_over_window));
  }
}

TEST_F(StageWindowTest, TheResultWindowPaysForNewStarsOnlyAndSendsOneCoinForEach) {
  const struct {
    // The stars this stage had already earned. Only stars beyond them pay: 5 coins for the first,
    // 10 for the second, 15 for the third. From 1 star to 3 that is 10 + 15 = 25.
    int before;
    int stars;
    int bank;
    int coins;
    // The bank gains 100 for each new star, up to 3,000. From 2,950 one star would make 3,050, and
    // the bank stops at 3,000.
    int bankAfter;
    const char* bankShown;
    bool isPulsing;
  } clears[] = {
      {0, 1, 0, 5, 100, "100\n/3,000", false},    {0, 3, 0, 30, 300, "300\n/3,000", false},
      {1, 3, 500, 25, 700, "700\n/3,000", false}, {2, 3, 0, 15, 100, "100\n/3,000", false},
      {3, 3, 0, 0, 0, "0\n/3,000", false},        {2, 2, 1000, 0, 1000, "1,000\n/3,000", false},
      {1, 2, 2950, 10, 3000, "3,000", true},      {0, 3, 2950, 30, 3000, "3,000", true},
  };
  // Indexed by the stars wanted. 400 lies below the sketch's first mark of 500 and still gives one
  // star, while 900 and 1,400 just reach the second and third marks.
  const int scores[] = {0, 400, 900, 1400};
  Play(kOneMove);
  for (const auto& clear : clears) {
    SCOPED_TRACE(testing::Message() << clear.before << " stars before, " << clear.stars << " now");
    // The result is paid as the window opens, so the last pass's window has to go before the next
    // one can pay.
    Windows().CloseAll();
    Record().m_bestStartCnt = clear.before;
    Wallet().MyReservesGold = clear.bank;
    // A copy, not a reference, or the differences below would come out as zero.
    const GameAsset before = Wallet();
    Match().GameScore = scores[clear.stars];
    Windows().Open(game_result_window);
    // Long enough for the stars and the flying coins to finish, since the labels count up as these
    // land.
    StepSeconds(5);

    EXPECT_EQ(Wallet().MyGold - before.MyGold, clear.coins);
    EXPECT_EQ(Wallet().MyStar - before.MyStar, std::max(clear.stars - clear.before, 0));
    EXPECT_EQ(Wallet().MyReservesGold, clear.bankAfter);
    EXPECT_EQ(StoredWallet().MyGold, Wallet().MyGold);
    EXPECT_EQ(StoredWallet().MyReservesGold, clear.bankAfter);
    EXPECT_EQ(Record().m_bestStartCnt, std::max(clear.before, clear.stars));
    EXPECT_EQ(Part(game_result_window, "Panel/Well/Earned/Amount").GetComponent<Text>()->GetText(),
              "+" + std::to_string(clear.coins));
    EXPECT_EQ(Part(game_result_window, "Panel/Well/Bank/Amount").GetComponent<Text>()->GetText(),
              clear.bankShown);
    EXPECT_EQ(
        Part(game_result_window, "Panel/Well/Bank/Piggy").GetComponent<DOTweenScale>()->IsEnabled(),
        clear.isPulsing);
    // The extras build on what the clear has earned, so without new stars they cannot be pressed.
    for (const char* extra : {"Panel/AdCoins", "Panel/AdGift"}) {
      EXPECT_EQ(Part(game_result_window, extra).GetComponent<Button>()->interactable,
                clear.coins > 0);
    }
  }
}

TEST_F(StageWindowTest, WithNoAdReadyTheExtrasSaySoAndPayNothing) {
  constexpr int kNoAdText = 199;
  for (const char* extra : {"Panel/AdCoins", "Panel/AdGift"}) {
    SCOPED_TRACE(extra);
    Play(kOneMove);
    // The first pass leaves a record of three stars. Without this reset the second would earn
    // nothing, and its button would not respond to the tap.
    Record().m_bestStartCnt = 0;
    Match().GameScore = 1400;
    Windows().Open(game_result_window);
    StepSeconds(4);
    // Read after the clear itself has been paid, so any later rise could come only from the extra.
    const int coins = Wallet().MyGold;
    finger->Tap(Part(game_result_window, extra));
    StepSeconds(1);

    ASSERT_TRUE(IsOpen(notice_window));
    EXPECT_EQ(Part(notice_window, "Panel/Card/Message").GetComponent<Text>()->GetText(),
              LocalText(kNoAdText));
    EXPECT_EQ(Wallet().MyGold, coins);
  }
}

TEST_F(StageWindowTest, AFullPiggyBankShowsTheMostAloneOnceTheFirstCoinHasLanded) {
  Play(kOneMove);
  // Fifty short of full, so the first star's 100 already fills the bank.
  Wallet().MyReservesGold = 2950;
  Match().GameScore = 1400;
  Windows().Open(game_result_window);
  const auto shown = [this] {
    return Part(game_result_window, "Panel/Well/Bank/Amount").GetComponent<Text>()->GetText();
  };
  EXPECT_EQ(shown(), "2,950\n/3,000");
  // Stops at the very first change of the label, so a passing "3,000" with the limit still beneath
  // it would be caught.
  StepUntil([&] { return shown() != "2,950\n/3,000"; });
  EXPECT_EQ(shown(), "3,000");
  EXPECT_EQ(Wallet().MyReservesGold, 3000);
}

TEST_F(StageWindowTest, NextPressedDuringTheStarsWaitsForThemAndThenLeadsOnOnce) {
  // Four reds meet a goal of three with moves to spare, so the one move clears the stage.
  Play(kOneMove + "moves 16\n mission Red 3");
  DragCell({2, 2}, {2, 1});
  StepUntil([] { return IsOpen(game_result_window); });
  StepSeconds(0.5f);
  // Pressed while the stars are still landing. The window must stay open half a second later and
  // leave by itself when they are done.
  DoubleTap(game_result_window, "Panel/Next");
  StepSeconds(0.5f);
  EXPECT_TRUE(IsOpen(game_result_window));

  StepUntil([] { return !IsOpen(game_result_window); });
  StepSeconds(1);
  EXPECT_EQ(Screen(), GAMESTATE::ThreeMatch);
  // Had both presses counted, the game would have gone on to stage 3.
  EXPECT_EQ(Match().m_StageIndex, 2);
  EXPECT_TRUE(IsOpen(mission_window));
}

// Next waits for the last star, which may land while the window is already closing for a replay.
TEST_F(StageWindowTest, AReplayInAnyFrameOfTheStarsIsNotTurnedIntoTheNextStageThatWaited) {
  // There is no upper limit because the length of the star show is not written down here. The
  // replay comes three frames later in each pass, until Next has led on before it.
  for (int frame = 0;; frame += 3) {
    SCOPED_TRACE(testing::Message() << "replay in frame " << frame);
    Play(kOneMove + "moves 16\n mission Red 3");
    StageItemManager::Instance->CompleteStage = 0;
    DragCell({2, 2}, {2, 1});
    StepUntil([] { return IsOpen(game_result_window); });
    finger->Tap(Part(game_result_window, "Panel/Next"));
    Step(frame);
    // Read before Replay is tapped, as it tells which press came first: a window already closing
    // belongs to Next, and the stage must then be 2.
    const bool hasLedOn = Windows().GetWindow(game_result_window)->IsClosing();
    finger->Tap(Part(game_result_window, "Panel/Replay"));
    // Both ways end in a mission window, so the wait suits either, and the stage number tells them
    // apart.
    StepUntil([] { return IsOpen(mission_window); });

    ASSERT_EQ(Match().m_StageIndex, hasLedOn ? 2 : 1);
    if (hasLedOn) break;
  }
}

TEST_F(StageWindowTest, EachButtonOfTheResultWindowLeadsOnOnceAndShutsOutTheOthers) {
  const struct {
    const char* first;
    // Pressed second, in the closing window, and expected to change nothing: Replay then Next
    // stays on stage 1.
    const char* then;
    GAMESTATE screen;
    int stage;
  } presses[] = {
      {"Panel/Next", "Panel/Replay", GAMESTATE::ThreeMatch, 2},
      {"Panel/Replay", "Panel/Next", GAMESTATE::ThreeMatch, 1},
      {"Panel/Exit", "Panel/Next", GAMESTATE::WorldMap, 1},
      {"Panel/Exit", "Panel/Replay", GAMESTATE::WorldMap, 1},
  };
  for (const auto& press : presses) {
    SCOPED_TRACE(testing::Message() << press.first << " then " << press.then);
    Play(kOneMove + "moves 16\n mission Red 3");
    StageItemManager::Instance->CompleteStage = 0;
    DragCell({2, 2}, {2, 1});
    StepUntil([] { return IsOpen(game_result_window); });
    // Past the end of the stars, so that Next acts at once here and does not wait as in the tests
    // above.
    StepSeconds(4);
    DoubleTap(game_result_window, press.first);
    PressBack();
    DoubleTap(game_result_window, press.then);
    StepSeconds(1);

    EXPECT_EQ(Screen(), press.screen);
    EXPECT_EQ(Match().m_StageIndex, press.stage);
    EXPECT_FALSE(IsOpen(game_result_window));
  }
}

}  // namespace
