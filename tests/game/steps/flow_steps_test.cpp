/*
 * Checks the order in which a stage goes through its steps after a move, and how it ends, fails or
 * is continued. Each test plays the same board with its own settings, sets the fuse of the time
 * bomb at (4, 0) by hand, and bursts three reds. The fuse has to be set after PlayWith, since that
 * builds a new bomb.
 */
#include "game/items/time_bomb_item.h"
#include "game/ui/windows/window_manager.h"
#include "support/stage_test.h"

namespace {

using enum StepType;
using testing::ElementsAre;

class FlowStepsTest : public StageTest {
 protected:
  // Two moves are on offer, and `MatchReds` is one of them.
  void PlayWith(const std::string& settings) {
    Play("R R G R Ytime\n B Y B Y G\n P P O P B\n spawn default columns=\n" + settings);
  }
  void MatchReds() { Swap({3, 0}, {2, 0}); }
  static TimeBombItem& Bomb() { return dynamic_cast<TimeBombItem&>(*Cell(4, 0).m_item); }

  // Those that last beyond the frame in which they begin.
  std::vector<StepType> StepsUntilRest() {
    std::vector<StepType> steps;
    StepUntil([&] {
      // Adds an entry only when the step changes, so Wait, Wait, Matching, Matching, Wait is noted
      // as Wait, Matching, Wait.
      if (steps.empty() || steps.back() != Match().m_StepType) steps.push_back(Match().m_StepType);
      return IsStageAtRest();
    });
    return steps;
  }
};

TEST_F(FlowStepsTest, TheObstaclesAnswerAMoveAndNothingElse) {
  PlayWith("");
  DragCell({3, 0}, {2, 0});
  EXPECT_THAT(StepsUntilRest(), ElementsAre(Wait, Matching, BearJump, Wait));

  // A bomb at zero fails the stage when its turn comes after a move. The burst below is no move,
  // so neither BearJump nor Fail may follow the matching.
  Bomb().m_Value = 0;
  Cell(3, 0).Brust({});
  StepUntil([] { return Match().m_StepType == Matching; });
  EXPECT_THAT(StepsUntilRest(), ElementsAre(Matching, Wait));
}

TEST_F(FlowStepsTest, AClearComesBeforeATimeBombAndThatBeforeTheLastMove) {
  // One move bursts exactly three reds, so Red 3 is met and Red 4 falls one short. In the first
  // row all three endings are due and Clear wins; in the second the bomb comes before the last
  // move.
  const struct {
    const char* settings;
    int fuse;
    StepType step;
    FailType failType;
  } endings[] = {
      {"moves 1\n mission Red 3", 0, Clear, FailType::None},
      {"moves 1\n mission Red 4", 0, Fail, FailType::TimeBombOver},
      {"moves 9\n mission Red 4", 0, Fail, FailType::TimeBombOver},
      {"moves 1\n mission Red 4", 9, Fail, FailType::Limit_Move},
      {"moves 2\n mission Red 4", 9, Wait, FailType::None},
  };
  for (const auto& ending : endings) {
    SCOPED_TRACE(ending.settings);
    PlayWith(ending.settings);
    Bomb().m_Value = ending.fuse;
    MatchReds();
    EXPECT_EQ(Match().m_StepType, ending.step);
    EXPECT_EQ(Missions().m_FailType, ending.failType);
  }
}

TEST_F(FlowStepsTest, LateBurstsNeitherCountAFailTwiceNorSpoilAClear) {
  const auto burstDuringExplosion = [this](const std::string& missions) {
    PlayWith(missions);
    Bomb().m_Value = 0;
    DragCell({3, 0}, {2, 0});
    StepUntil([] { return Match().m_StepType == Mission; });
    Cell(3, 0).Brust({});
    StepSeconds(5);
  };
  burstDuringExplosion("mission Red 4");
  Cell(0, 1).Brust({});
  StepSeconds(5);
  EXPECT_EQ(Match().m_StepType, Fail);
  EXPECT_EQ(Match().CountineFail, 1);

  // The swap has put the G at (3, 0), so the late burst there supplies the one green wanted, and
  // the stage is cleared though the bomb was at zero.
  burstDuringExplosion("mission Green 1");
  EXPECT_EQ(Match().CountineFail, 0);
  EXPECT_TRUE(TryStepUntil([] { return Match().m_MatchState == MatchState::GameClear; }));
}

TEST_F(FlowStepsTest, AContinueGivesMovesTimeAndPieces) {
  const struct {
    GameContinueType offer;
    int moves;
    int fuse;
    int movesAfter;
    size_t bombs;
    // Moves are raised to five, not added to: 1 leaves 0 after the match and becomes 5, 3 leaves 2
    // and becomes 5, while 8 leaves 7 and stays there. Either fuse, 3 or 0, becomes 5.
    size_t rainbows;
  } continues[] = {
      {GameContinueType::MovePlus, 1, 3, 5, 0, 0},
      {GameContinueType::MovePlus_Item2, 1, 3, 5, 1, 1},
      {GameContinueType::Bomb_MovePlus, 3, 0, 5, 0, 0},
      {GameContinueType::Bomb_MovePlus_Item1, 8, 0, 7, 1, 0},
  };
  for (const auto& row : continues) {
    SCOPED_TRACE(static_cast<int>(row.offer));
    PlayWith("moves " + std::to_string(row.moves));
    Bomb().m_Value = row.fuse;
    MatchReds();
    ASSERT_EQ(Match().m_MatchState, MatchState::GameFail);
    // Set again so that the offer starts from the row's fuse, whatever the failed move did to it.
    Bomb().m_Value = row.fuse;

    WindowManager::Instance->CloseAll();
    Missions().ContinueBonus(row.offer);
    StepUntil([] { return Match().m_StepType == Wait; });
    EXPECT_EQ(Match().m_CSD->limit_Move, row.movesAfter);
    EXPECT_EQ(Bomb().m_Value, 5);
    EXPECT_EQ(Match().GetItemBoards(ItemType::Bomb).size(), row.bombs);
    EXPECT_EQ(Match().GetItemBoards(ItemType::Rainbow).size(), row.rainbows);
  }
}

}  // namespace
