/*
 * Follows the reward box from the chance that a stage has one, through its delayed flight over an
 * idle board, to the window its tap opens and the prize drawn for the ad. The tests first start a
 * stage, then either arm the box and wait for it or play it directly. Prizes come from the shared
 * table in TableDataManager, which some tests replace with rows of their own.
 */
#include "game/ui/hud/reward_box.h"

#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "game/core/match_define.h"
#include "game/data/table_data_manager.h"
#include "game/match/match_manager.h"
#include "game/ui/widgets/atlas_manager.h"
#include "game/ui/windows/window_manager.h"
#include "sketch/sketch.h"
#include "support/game_test.h"

namespace {

using enum WindowIds;

// A quiet board, which has moves but no match.
const std::string kBoard = R"(G R B Y G
                              B Y G R B
                              Y G R B Y
                              R B Y G R
                              stars 500 900 1400
                              moves 30
                              )";

class RewardBoxTest : public GameTest {
 protected:
  static RewardBox& Box() { return *RewardBox::Instance; }
  // Part("") stands for the box itself, and a name picks one of its children.
  static SceneObject& Part(const std::string& path) {
    return *Box().Object().Find("RewardBox/Shaft/Box/" + path);
  }
  static SceneObject& WindowPart(const std::string& path) {
    return *WindowManager::Instance->GetWindow(ad_reward_window)->Object().Find(path);
  }
  static std::string WindowText(const std::string& path) {
    return WindowPart(path).GetComponent<Text>()->GetText();
  }
  void Start(int stage) { StartStage(SketchStage(kBoard), stage); }
  // Arms it afresh until it comes in this stage.
  static void ArmUntilAvailable() {
    while (!Box().IsAvailable()) Box().Init();
  }
};

TEST_F(RewardBoxTest, OnlyFromStageTwentyThreeOnAboutSevenStagesInAHundredHaveABox) {
  constexpr int kStages = 4000;
  for (const int stage :
       {1, MatchDefine::RewardBoxStageMin - 1, MatchDefine::RewardBoxStageMin, 150}) {
    SCOPED_TRACE(stage);
    Start(stage);
    int withBox = 0;
    for (int i = 0; i < kStages; ++i) {
      // ReStart repeats the draw without loading the stage anew, which keeps thousands of samples
      // affordable.
      Box().ReStart();
      withBox += Box().IsAvailable();
    }
    if (stage < MatchDefine::RewardBoxStageMin) {
      EXPECT_EQ(withBox, 0);
    } else {
      // For 4000 draws this expects 280 boxes, give or take 80. The margin is about five standard
      // deviations, so chance alone hardly ever breaks it.
      EXPECT_NEAR(withBox, kStages * 7 / 100, kStages * 2 / 100);
    }
  }
}

TEST_F(RewardBoxTest, ItComesOnceAfterItsDelayWhileTheBoardIsIdleAndATapOpensTheGift) {
  constexpr int kEarliest = 30;
  constexpr int kLatest = 120;
  Start(MatchDefine::RewardBoxStageMin);
  ArmUntilAvailable();
  EXPECT_FALSE(Part("").IsActiveSelf());

  int waited = 0;
  // The bound ends the loop if the box never comes, and the assertion after it then reports that.
  // Whole seconds are counted, hence the little slack beyond the latest arrival.
  while (!Box().IsFlying() && waited <= kLatest + 1) {
    StepSeconds(1);
    ++waited;
  }
  ASSERT_TRUE(Box().IsFlying());
  EXPECT_GE(waited, kEarliest);
  EXPECT_TRUE(Part("").IsActiveSelf());

  StepSeconds(8);  // Resting in the middle.
  // The window opens in the step after the tap, and the box has to be hidden by then as well.
  finger->Tap(Part("Picture"));
  Step();
  EXPECT_FALSE(Part("").IsActiveSelf());
  ASSERT_TRUE(WindowManager::Instance->IsActive(ad_reward_window));
  EXPECT_THAT(WindowText("Panel/Slot1/Count/Label"), testing::MatchesRegex("x[1-5]"));
  EXPECT_TRUE(WindowPart("Panel/Ad/Icon").IsActiveSelf()) << "the prize for the ad shows";
  WindowManager::Instance->CloseAll();

  // Twice the longest delay, so a second visit would have had time to begin.
  StepSeconds(2 * kLatest);
  EXPECT_FALSE(Box().IsFlying());
  EXPECT_FALSE(Part("").IsActiveSelf()) << "once a stage";
}

TEST_F(RewardBoxTest, ItWaitsForTheBoardToSettleBeforeItComes) {
  Start(MatchDefine::RewardBoxStageMin);
  ArmUntilAvailable();
  // An ability that holds the board keeps it matching.
  MatchManager& match = *MatchManager::Instance;
  match.SpecialEffect = true;
  match.SetStep(StepType::Matching);
  // Longer than the longest delay of 120 seconds, so the box is overdue and just the busy board
  // holds it back.
  StepSeconds(130);
  EXPECT_FALSE(Box().IsFlying());
  match.SpecialEffect = false;
  StepUntil([] { return Box().IsFlying(); });
  // The box must not set off before the match is back in its idle step.
  EXPECT_EQ(match.m_StepType, StepType::Wait);
}

TEST_F(RewardBoxTest, AnEmptyPrizeTableOrAPrizeOfNoKnownKindOffersNothingForTheAd) {
  FreeBox unknown;
  unknown.type = 2;
  unknown.kind = "item_2";
  unknown.reward = 5;
  // As the one row with any weight it is sure to be drawn, so the outcome depends on its unknown
  // kind and not on chance.
  unknown.rate1 = 1;
  for (const std::vector<FreeBox>& table : {std::vector<FreeBox>{}, std::vector{unknown}}) {
    SCOPED_TRACE(table.size());
    Start(MatchDefine::RewardBoxStageMin);
    TableDataManager::Instance().m_FreeBoxlist = table;
    // Brings the box in directly, without the draw for the stage or the delay.
    Box().PlayRewardBox(false);
    StepSeconds(8);
    finger->Tap(Part("Picture"));
    Step();
    ASSERT_TRUE(WindowManager::Instance->IsActive(ad_reward_window));
    // Both tables fall back to the same display: a count of zero beside the coin picture.
    EXPECT_EQ(WindowText("Panel/Ad/Count"), "x0");
    EXPECT_EQ(WindowPart("Panel/Ad/Icon").GetComponent<Image>()->sprite,
              AtlasManager::Instance->GetSprite("coin"));
    WindowManager::Instance->CloseAll();
  }
}

TEST_F(RewardBoxTest, ThePrizeIsDrawnByTheFirstWeightsAndAllZeroWeightsGiveTheLastRow) {
  constexpr int kDraws = 4000;
  const auto prize = [](int index, int rate1, int rate2) {
    FreeBox row;
    row.index = index;
    row.rate1 = rate1;
    row.rate2 = rate2;
    return row;
  };
  Start(1);
  std::vector<FreeBox>& table = TableDataManager::Instance().m_FreeBoxlist;
  // The first weights are 0, 3 and 1, giving running sums of 0, 3 and 4. Row 0 can't be drawn
  // although its second weight is 9, and row 1 should take three draws in four: 3000 of 4000,
  // within 160.
  table = {prize(0, 0, 9), prize(1, 3, 0), prize(2, 1, 0)};
  std::array<int, 3> drawn{};
  // The row's index is used as the array position, so the rows must be numbered 0 to 2.
  for (int i = 0; i < kDraws; ++i) ++drawn[RewardBox::ChooseCurrentReward(false)->index];
  EXPECT_EQ(drawn[0], 0);
  EXPECT_NEAR(drawn[1], kDraws * 3 / 4, kDraws / 25);
  EXPECT_THAT(table, testing::ElementsAre(testing::Field(&FreeBox::accumulateRate1, 0),
                                          testing::Field(&FreeBox::accumulateRate1, 3),
                                          testing::Field(&FreeBox::accumulateRate1, 4)))
      << "each row keeps the running sum of the weights";

  // With a total of zero there is nothing to draw from and the last row is returned; an empty
  // table gives null.
  table = {prize(0, 0, 0), prize(1, 0, 0)};
  EXPECT_EQ(RewardBox::ChooseCurrentReward(false)->index, 1);
  table.clear();
  EXPECT_FALSE(RewardBox::ChooseCurrentReward(false));
}

}  // namespace
