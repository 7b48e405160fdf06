/*
 * Checks which piece a matched shape leaves, which shape wins where several overlap, how a cascade
 * scores, and when the board may come to rest. Most boards start one swap short of a match and
 * name no columns for new pieces, so the settled picture is exact.
 */
#include "support/stage_test.h"

namespace {

using MatchingStepTest = StageTest;

TEST_F(MatchingStepTest, EachShapeLeavesItsPieceAndTheStrongerShapeWins) {
  const struct {
    const char* name;
    std::string board;
    Vec2i from;
    Vec2i to;
    // The board after everything has fallen. A four leaves its R| in the swapped cell; in the L,
    // the cells under the corner burst as well, so the R* ends at the foot of its column and the G
    // slides in above it.
    const char* outcome;
  } shapes[] = {
      {"three", "R R G\n Y B R", {2, 1}, {2, 0}, "~ ~ ~\n Y B G"},
      {"four across", "R R G R\n Y B R Y", {2, 1}, {2, 0}, "~ ~ R| ~\n Y B G Y"},
      {"four upright", "R Y\n R B\n G R\n R Y", {1, 2}, {0, 2}, "~ ~\n ~ B\n Y G\n R- Y"},
      {"five", "R R G R R\n Y B R Y B", {2, 1}, {2, 0}, "~ ~ rainbow ~ ~\n Y B G Y B"},
      {"square", "R R Y\n R G R", {2, 1}, {1, 1}, "~ ~ Y\n ~ Rfly G"},
      {"L", "R G R R\n Y R B Y\n B R Y B", {0, 0}, {1, 0}, "~ ~ ~ ~\n Y G B Y\n B R* Y B"},
      {"T", "Y R B\n R G R\n B R Y\n Y R B", {1, 0}, {1, 1}, "~ ~ ~\n Y ~ B\n B G Y\n Y Rx B"},
      {"five over T",
       "Y B R Y B\n R R G R R\n B Y R B Y\n Y B R Y B",
       {2, 0},
       {2, 1},
       "~ ~ ~ ~ ~\n Y B ~ Y B\n B Y G B Y\n Y B rainbow Y B"},
      {"four over square",
       "Y R R B\n R R G R\n B Y R Y",
       {2, 2},
       {2, 1},
       "~ ~ R ~\n Y R R| B\n B Y G Y"},
      {"square over three", "R R Y\n R G R\n B R Y", {1, 2}, {1, 1}, "~ ~ ~\n ~ Rfly Y\n B G Y"},
  };
  for (const auto& shape : shapes) {
    SCOPED_TRACE(shape.name);
    // The last row keeps a move on the board, so that nothing is shuffled.
    Play(shape.board + "\n P P O P\n spawn default columns=");
    Swap(shape.from, shape.to);
    EXPECT_TRUE(Shows(shape.outcome));
  }
}

TEST_F(MatchingStepTest, AStrongerShapeIsTakenFirstThoughItsCellComesLater) {
  Play(R"(R _ _ _
          R _ _ _
          R R R Y
          P P O P
          spawn default columns=)");
  // From (0, 0) only the upright three is seen, from the corner (0, 2) the whole L. Were the
  // earlier cell served first, its three would use up the corner and no R* would be left.
  Cell(0, 0).IsMatchingCheck = Cell(0, 2).IsMatchingCheck = true;
  Match().ResumeMatching();
  Settle();
  EXPECT_TRUE(Shows("~\n ~\n R* ~ ~"));
}

TEST_F(MatchingStepTest, EachWaveOfACascadeScoresMoreAndTheNextMoveStartsAfresh) {
  // The greens stand unnoticed until they land.
  Play(R"(G G G Y
          R R B B
          Y B R Y
          P P O P
          spawn default columns=)");
  const int piece = Cell(0, 0).m_item->DestoryScore;

  Swap({2, 2}, {2, 1});
  // Three reds burst first at the plain value, then the greens land in their row and count double:
  // 3 + 6 = 9 pieces' worth. The next move adds a plain 3.
  EXPECT_EQ(Match().GameScore, 3 * piece + 3 * 2 * piece);
  Swap({3, 3}, {2, 3});
  EXPECT_EQ(Match().GameScore, 9 * piece + 3 * piece);
}

TEST_F(MatchingStepTest, ACascadeOfOneColourComesToRest) {
  Play(R"(. . . .
          . . . .
          . . . .
          colors R
          mission Blue 1)");
  // With red the only colour, each refill can match again, and the blue mission can't end the
  // stage, so the move has to come to rest by itself.
  Swap({0, 0}, {1, 0});
  EXPECT_EQ(Match().m_StepType, StepType::Wait);
  const int score = Match().GameScore;

  Swap({0, 2}, {1, 2});
  EXPECT_GT(Match().GameScore, score);
}

// A line's walk makes no blocked or empty cell busy. Were the board to settle while the walk is
// still on its way, what it reaches later would burst while the obstacles take their turn, or the
// player moves.
TEST_F(MatchingStepTest, TheBoardDoesNotSettleWhileALineStillWalksOverBlocks) {
  // Ends the loop should the walk never arrive; the check after it then fails.
  constexpr int kMostFrames = 600;
  Play("R| R G R\nblock\nblock\nblock\nblock\nblock\nblock\nblock\nY\nspawn default columns=");
  // Lines up three reds with the R| among them, whose walk runs down column 0 over seven blocks to
  // the Y at (0, 8).
  DragCell({2, 0}, {3, 0});
  StepUntil([] { return Match().m_StepType == StepType::Matching; });
  const Board& last = Cell(0, 8);
  for (int frame = 0; frame < kMostFrames && !last.IsItemBrusting; ++frame) {
    ASSERT_EQ(Match().m_StepType, StepType::Matching) << "frame " << frame;
    Step();
  }
  EXPECT_TRUE(last.IsItemBrusting);
}

}  // namespace
