/*
 * Checks what the stage display shows against what the match has already decided: goal counts,
 * score bar, move counter and banners. The match counts a goal piece as soon as it is matched,
 * while the display waits until the piece has flown to its slot, so the two counts differ for a
 * while. Several tests break off a flight or a show midway and make sure that nothing of it
 * reaches the next stage. The timed waits matter, since the checks often look at an animation
 * partway or just after its end.
 */
#include "engine/text/text.h"
#include "engine/ui/rect_transform.h"
#include "game/core/game_manager.h"
#include "game/data/local_text.h"
#include "game/ui/hud/goal_item.h"
#include "game/ui/hud/ui_three_match.h"
#include "game/ui/widgets/placement_tweens.h"
#include "support/stage_test.h"

namespace {

// Dragging the red at (1, 0) down lines up three reds in the second row.
const std::string kThreeReds = R"(G R B Y
                                  B Y R R
                                  Y P O P
                                  )";

class StageDisplayTest : public StageTest {
 protected:
  static UI_ThreeMatch& Display() { return *UI_ThreeMatch::Instance; }
  static size_t InFlight() { return Display().m_loadedMissionItemTemps.size(); }
  // LogicCount drops when pieces are matched and ShownCount when they land; they agree again when
  // no flight is left.
  static int LogicCount() { return Missions().List_MsInfo_PC[0].count; }
  static int ShownCount() { return Missions().List_MsInfo_UI[0].count; }

  static SceneObject& Slot(const std::string& part) {
    return *Display().m_listGoalItem[0]->Object().Find(part);
  }
  // What the first slot shows: its count, or "done".
  static std::string SlotShows() {
    // Mark and count must replace each other, so a slot that shows both returns "both", which
    // matches no expected value.
    if (Slot("Check").IsActiveSelf()) return Slot("Count").IsActiveSelf() ? "both" : "done";
    return Slot("Count").GetComponent<Text>()->GetText();
  }

  void PlayRedsAndMatch(int goal) {
    Play(kThreeReds + "moves 20\n mission Red " + std::to_string(goal));
    DragCell({1, 0}, {1, 1});
    // Returns with the first piece in the air, before any has landed.
    StepUntil([] { return InFlight() > 0; });
  }

  // Banners under the display's floating panel that show these words.
  static int BannersSaying(const std::string& words) {
    // Hidden children are skipped, as a banner that has finished may remain under the panel. Texts
    // are counted, so two matching texts in one banner would count twice.
    int banners = 0;
    for (const auto& child : Display().m_objPanel->Children()) {
      if (!child->IsActiveSelf()) continue;
      for (const Text* text : child->GetComponentsInChildren<Text>())
        banners += text->GetText() == words;
    }
    return banners;
  }
  static bool IsCounterAlarmed() {
    return Display()
        .Object()
        .Find("Display/TopPanel/Moves/Counter")
        ->GetComponent<DOTweenScale>()
        ->IsEnabled();
  }
};

TEST_F(StageDisplayTest, AGoalCountsDownAsItsPiecesLandAndShowsACheckMarkWhenDone) {
  for (const int goal : {10, 3}) {
    SCOPED_TRACE(goal);
    PlayRedsAndMatch(goal);
    // At least the three matched reds are gone from the match's count: 7 or less for a goal of 10,
    // and 0 or less for a goal of 3.
    EXPECT_LE(LogicCount(), goal - 3);
    EXPECT_EQ(ShownCount(), goal);
    EXPECT_EQ(SlotShows(), std::to_string(goal));

    std::vector<int> shown{ShownCount()};
    StepUntil([&shown] {
      // The condition runs at every step, which makes it a recorder too. Counts of 10, 9, 8, 7
      // pass below, but two pieces landing within one step would leave a gap of 2 and fail.
      if (ShownCount() != shown.back()) shown.push_back(ShownCount());
      return InFlight() == 0 && IsStageAtRest();
    });
    // The match's count may fall below zero when more pieces go than the goal asks for; the
    // display stops at 0.
    EXPECT_EQ(ShownCount(), std::max(LogicCount(), 0));
    // One landing at a time.
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_EQ(shown[i], shown[i - 1] - 1);
    EXPECT_EQ(SlotShows(), ShownCount() > 0 ? std::to_string(ShownCount()) : "done");
  }
}

TEST_F(StageDisplayTest, AFlightWhosePieceIsTakenBackCountsNothingThenOrInTheNextStage) {
  // Breaks the flights off in two ways: by playing a new stage straight over the old one, or by
  // going back to the world map first.
  const auto playAndBreakOff = [this](bool exits) {
    PlayRedsAndMatch(10);
    if (exits) {
      GameManager::Instance->GameEnd();
      StepUntil([] { return GameManager::EqualCurrentGameState(GAMESTATE::WorldMap); });
    }
    Play(kThreeReds + "moves 20\n mission Red 10");
    // Long enough for the old flights to have landed, had they gone on; the full 10 shows that
    // none did.
    StepSeconds(3);
    EXPECT_EQ(InFlight(), 0u);
    EXPECT_EQ(ShownCount(), 10);
    EXPECT_EQ(SlotShows(), "10");
  };
  playAndBreakOff(false);
  playAndBreakOff(true);

  // A flight that nothing ends but the return of its piece, which is lent again at once.
  const SceneObject& from = Cell(0, 0).Object();
  int firstLandings = 0;
  int secondLandings = 0;
  Display().StartRoutine(Display().GetMissionItemAnim(from, 0, MissionKind::Red, 0, false,
                                                      [&firstLandings] { ++firstLandings; }));
  // A few frames put the first flight under way before its piece is taken back. The second may
  // then receive the same piece, and the first one's callback must not fire when that piece lands.
  Step(5);
  Display().ClearMissionItemAnim();
  Display().StartRoutine(Display().GetMissionItemAnim(from, 0, MissionKind::Red, 0, true,
                                                      [&secondLandings] { ++secondLandings; }));
  StepSeconds(4);
  EXPECT_EQ(firstLandings, 0);
  EXPECT_EQ(secondLandings, 1);
  EXPECT_EQ(InFlight(), 0u);
}

TEST_F(StageDisplayTest, LaterPiecesOfAWaveSetOffSlowerYetEvenOneThatStartsAtRestArrives) {
  Play(kThreeReds + "moves 20\n mission Red 10");
  const SceneObject& from = Cell(3, 2).Object();
  std::vector<int> landed;
  // Started in the reverse of the expected order, so landing as 0, 5, 12 can only come from the
  // sequence numbers.
  for (const int sequence : {12, 5, 0}) {
    Display().StartRoutine(
        Display().GetMissionItemAnim(from, 0, MissionKind::Red, sequence, false,
                                     [&landed, sequence] { landed.push_back(sequence); }));
  }
  StepSeconds(4);
  EXPECT_THAT(landed, testing::ElementsAre(0, 5, 12));
}

TEST_F(StageDisplayTest, TheShowsOfAStageLeftWhileTheyRanAreGoneFromTheNext) {
  const std::string stage = kThreeReds + "moves 20\n mission Red 10";
  Play(stage);
  UI_ThreeMatch& display = Display();
  SceneObject& clearBanner = *display.Object().Find("Display/StageClear");
  SceneObject& addedMoves = *display.Object().Find("Display/TopPanel/Plus");
  // The show runs as a routine of the match, not of the display, and must still be gone when the
  // next stage starts.
  Match().StartRoutine(display.StageClearEvent());
  Missions().MoveAddCnt(MoveAddType::Continue, 3);
  Step(5);
  ASSERT_TRUE(clearBanner.IsActiveSelf());
  ASSERT_TRUE(addedMoves.IsActiveSelf());

  Play(stage);
  EXPECT_FALSE(clearBanner.IsActiveSelf());
  EXPECT_FALSE(addedMoves.IsActiveSelf());
  // The three added moves belong to the stage that was left, so the new one has its own 20 and not
  // 23.
  EXPECT_EQ(Match().m_CSD->limit_Move, 20);
}

TEST_F(StageDisplayTest, TheScoreBarLightsEachStarAtItsMarkAndOnlyThere) {
  struct Case {
    int score;
    int stars;
  };
  // Each mark is tested one point below and exactly on it, and 900 lies well past the last.
  constexpr Case kCases[] = {{99, 0}, {100, 1}, {199, 1}, {200, 2}, {299, 2}, {300, 3}, {900, 3}};
  Play(kThreeReds + "moves 20\n mission Red 10\n stars 100 200 300");
  UI_ThreeMatch& display = Display();
  const auto lit = [&display] {
    return display.Object().Find("Display/TopPanel/Bar/Mark1/Lit")->IsActiveSelf() +
           display.Object().Find("Display/TopPanel/Bar/Mark2/Lit")->IsActiveSelf() +
           display.Object().Find("Display/TopPanel/Bar/Mark3/Lit")->IsActiveSelf();
  };
  // A third and two thirds along the bar, and the last inside its end.
  SceneObject& bar = *display.Object().Find("Display/TopPanel/Bar");
  const float width = bar.GetComponent<RectTransform>()->Size().x;
  const auto markAt = [&bar](int mark) {
    return bar.Find("Mark" + std::to_string(mark))->LocalPosition().x;
  };
  // Positions count from the middle of the bar, so a third of the way along is -width/2 + width/3
  // = -width/6. On a bar 600 wide the marks stand at -100 and 100, and the third between 200 and
  // 300.
  EXPECT_NEAR(markAt(1), -width / 6, 0.01f);
  EXPECT_NEAR(markAt(2), width / 6, 0.01f);
  EXPECT_LT(markAt(3), width / 2);
  EXPECT_GT(markAt(3), width / 3);

  for (const auto& [score, stars] : kCases) {
    SCOPED_TRACE(score);
    // Going back to zero puts the stars out at once, without a step, so each case starts from a
    // dark bar.
    display.ScoreUpdate(0);
    EXPECT_EQ(lit(), 0);
    display.ScoreUpdate(score);
    StepSeconds(0.5f);
    EXPECT_EQ(lit(), stars);
    EXPECT_NEAR(display.m_currentScore, static_cast<float>(score), 0.5f);
  }

  // A burst of scores is one count-up, which ends at the last.
  display.ScoreUpdate(0);
  for (const int score : {10, 150, 250}) {
    display.ScoreUpdate(score);
    Step(3);
  }
  StepSeconds(0.5f);
  // Exactly the last score, neither the sum of the burst nor an earlier value; 250 has passed the
  // marks at 100 and 200.
  EXPECT_EQ(display.m_currentScore, 250);
  EXPECT_EQ(lit(), 2);
}

TEST_F(StageDisplayTest, OnlyTheMoveThatLeavesFiveWarnsButFiveOrFewerLookAlarmed) {
  struct Case {
    int movesBefore;
    bool warns;
    bool alarmed;
  };
  // The drag spends one move. Starting from 7 leaves 6, which is calm; from 6 leaves 5, which
  // warns and alarms; from 5 leaves 4, which is alarmed but no longer warns.
  constexpr Case kCases[] = {{7, false, false}, {6, true, true}, {5, false, true}};
  constexpr int kWarningText = 3210;
  for (const auto& [movesBefore, warns, alarmed] : kCases) {
    SCOPED_TRACE(movesBefore);
    Play(kThreeReds + "mission Red 10\n moves " + std::to_string(movesBefore));
    const std::string warning = LocalText(kWarningText);
    EXPECT_EQ(IsCounterAlarmed(), movesBefore < 6);
    DragCell({1, 0}, {1, 1});
    // The banner passes, so it is looked for while it is still up.
    StepSeconds(0.7f);
    EXPECT_EQ(BannersSaying(warning), warns ? 1 : 0);
    EXPECT_EQ(IsCounterAlarmed(), alarmed);
    Settle();
  }

  // Moves given back up to five do not warn again.
  Play(kThreeReds + "mission Red 10\n moves 4");
  Missions().MoveAddCnt(MoveAddType::Continue, 1);
  StepSeconds(2);
  // Five is reached from below here, so the counter looks alarmed but no banner appears.
  EXPECT_EQ(Match().m_CSD->limit_Move, 5);
  EXPECT_EQ(BannersSaying(LocalText(kWarningText)), 0);
  EXPECT_TRUE(IsCounterAlarmed());
}

}  // namespace
