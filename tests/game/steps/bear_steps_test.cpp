/*
 * Plays small boards written as text and checks where the bears stand after a move or after the
 * settle of a fresh stage. Play builds and settles the board, Swap makes a move and lets it run
 * out, and Shows compares the result, where ~ is an empty cell and % matches anything. The boards
 * name no columns for new pieces, so burst cells stay empty and the outcome is fixed. The static
 * count of bears and the mission's remaining number are checked beside the picture, because a bear
 * that turns plain lowers the first and not the second.
 */
#include "game/steps/bear_steps.h"

#include "game/items/jelly_bear_item.h"
#include "support/stage_test.h"

namespace {

// The move bursts the red column on the right, and leaves the bears' columns alone.
constexpr char kMove[] = R"(
  mission Bear 5
  spawn default columns=)";

struct ClimbCase {
  // Becomes the test's name through the lambda below, so it must be unique and hold only letters,
  // digits and underscores.
  const char* name;
  const char* before;
  const char* after;
  // Tells what the picture can't where a row is all %: in the belt case it alone shows that the
  // bear is still a bear.
  int bearsLeft;
};

class BearJumpTest : public StageTest, public testing::WithParamInterface<ClimbCase> {};

TEST_P(BearJumpTest, AfterAMove) {
  const ClimbCase& c = GetParam();
  // kMove opens with a line break, so its settings start on a line of their own after the board's
  // last row.
  Play(std::string(c.before) + kMove);
  // Trades the Y under the two reds of column 3 for the R beside it. The three reds burst, the Y
  // above them drops to the bottom, and the greens on both sides slide in over it.
  Swap({3, 3}, {2, 3});
  EXPECT_TRUE(Shows(c.after));
  EXPECT_EQ(JellyBearItem::m_Count, c.bearsLeft);
  // Neither climbing nor getting away counts towards the mission; it still wants all five.
  EXPECT_EQ(Missions().GetMissionLeftCnt(MissionKind::Bear), 5);
}

// In the first case the bear at (1, 2) trades with the Y above it and ends at (1, 1). In the
// second nobody climbs: one bear is caged itself, two have a bear right above, and the last has a
// caged piece above, so all four remain. At the top the way out depends on the cell: a plain one
// turns the bear into an ordinary R, a belt keeps it.
INSTANTIATE_TEST_SUITE_P(, BearJumpTest,
                         testing::Values(ClimbCase{"ABearChangesPlacesWithThePieceThatFeedsIt",
                                                   R"(B P     G Y G
                     O Y     B R P
                     G Rbear P R O
                     Y O     R Y R)",
                                                   R"(B P     ~ ~ ~
                     O Rbear B G P
                     G Y     P G O
                     Y O     Y Y R)",
                                                   1},
                                         ClimbCase{"ABearStaysUnderABearOrACage",
                                                   R"(B P          G Y G
                     O Gbear+ice  B R P
                     G Rbear      P R O
                     Y Bbear      R Y R
                     P O+lolly    G B O
                     O Pbear      Y P G)",
                                                   R"(B P          ~ ~ ~
                     O Gbear+ice  B G P
                     G Rbear      P G O
                     Y Bbear      Y Y R
                     P O+lolly    G B O
                     O Pbear      Y P G)",
                                                   4},
                                         ClimbCase{
                                             "ABearAtTheTopOfABeltStaysOnIt",
                                             R"(B+belt> Rbear+belt>! G Y G
                     O       Y            B R P
                     G       B            P R O
                     Y       O            R Y R)",
                                             "% % % % %",  // Wherever the belt has carried it.
                                             1},
                                         ClimbCase{"ABearAtTheTopGetsAwayAsAPlainPiece",
                                                   R"(B Rbear G Y G
                     O Y     B R P
                     G B     P R O
                     Y O     R Y R)",
                                                   R"(B R     ~ ~ ~
                     O Y     B G P
                     G B     P G O
                     Y O     Y Y R)",
                                                   0}),
                         [](const auto& test) { return std::string(test.param.name); });

using BearStepsTest = StageTest;

// Where pieces flow to the left, the bears climb to the right, into cells that the scan has yet to
// reach. One that lands at the head of its chain gets away at the next move, not in mid-jump. The
// rows above and below take nothing from the bears' row.
TEST_F(BearStepsTest, ABearThatHasJustJumpedIsLeftAloneTillTheNextMove) {
  Play(R"(B     P     B     B     G
          O     Y     B     Rbear P
          block block block block block
          G     B     R     R     Y
          Y     O     P     G     R
          mission Bear 5
          spawn default columns=
          drops
          v v v v v
          < < < < <)");
  // Turns B P B B into P B B B, and three blues burst in the row above the bears' one. The bear at
  // (3, 1) then trades with the P on its right, against the flow, and lands at the head, (4, 1),
  // still a bear.
  Swap({0, 0}, {1, 0});
  EXPECT_TRUE(Shows(R"(P ~ ~ ~ G
                       O Y B P Rbear)"));

  // Brings an R up beside the two in the row under the blocks. The match is well away from the
  // bear, so it is the move itself, and not a burst, that lets it go.
  Swap({4, 4}, {4, 3});
  EXPECT_EQ(TokenAt(4, 1), "R");
  // The bear left as a plain R without being matched, hence no bears and a mission that still
  // wants five.
  EXPECT_EQ(JellyBearItem::m_Count, 0);
  EXPECT_EQ(Missions().GetMissionLeftCnt(MissionKind::Bear), 5);
}

// The settle of a play start is a pass that no move began.
TEST_F(BearStepsTest, WhereNoMissionWantsBearsAPassWithoutAMoveTurnsThemPlain) {
  Play(R"(B P     G Y G
          O Y     B R P
          G Rbear P R O
          Y O     R Y R
          spawn default columns=)");
  EXPECT_TRUE(Shows(R"(B P G Y G
                       O Y B R P
                       G R P R O
                       Y O R Y R)"));
  // The piece keeps its cell and its colour; it only stops being a bear.
  EXPECT_EQ(JellyBearItem::m_Count, 0);
}

// The bear in the red column is matched, and with it the last that the mission wants.
TEST_F(BearStepsTest, OnceTheMissionIsDoneTheBearsTurnPlainAndNoneComes) {
  Play(R"(B     P     G Y     G
          O     Y     B Rbear P
          G     Bbear P R     O
          Y+den O+den R Y     R
          mission Bear 1
          spawn Bear max=9 every=1
          spawn default columns=)");
  // Completes a red column with the Rbear at its top, which brings the mission from 1 to 0. With
  // every=1 a den would be due to give a bear at this very move, yet both keep their plain pieces,
  // and the Bbear, which no match touched, turns into a B.
  Swap({3, 3}, {2, 3});
  EXPECT_TRUE(Shows(R"(B P ~ ~ ~
                       O Y B G P
                       G B P G O
                       Y O Y Y R)"));
  EXPECT_EQ(JellyBearItem::m_Count, 0);
  EXPECT_EQ(Missions().GetMissionLeftCnt(MissionKind::Bear), 0);
}

struct SpawnCase {
  const char* name;
  // The board followed by the spawn rule; the test itself adds the mission and shuts off the
  // default refill.
  const char* stage;
  const char* after;  // The bottom row.
  int bears;
};

// Bears come only where a mission wants them: on any other stage the next pass that follows no
// move turns them plain.
class BearSpawnTest : public StageTest, public testing::WithParamInterface<SpawnCase> {};

TEST_P(BearSpawnTest, AfterAMove) {
  const SpawnCase& c = GetParam();
  Play(std::string(c.stage) + "\nmission Bear 9\nspawn default columns=");
  // A tutorial's colours, which the bears take first, keep them from matching by chance.
  Board::ListSeed.assign(2, ColorType::PURPLE);
  Swap({3, 3}, {2, 3});
  // The dens are all in the bottom row, so the rows above are left open.
  EXPECT_TRUE(Shows(std::string("% % % % %\n% % % % %\n% % % % %\n") + c.after));
  // Where several dens could be chosen, the row leaves them as % and this number alone says how
  // many gave a bear. It would also catch a bear that turned up anywhere else.
  EXPECT_EQ(JellyBearItem::m_Count, c.bears);
}

// One move is made in each case, so every=1 is due and every=2 is not. Three dens with count=0
// still give one bear, and with count=5 and max=2 they give two. With count=1 the plain O is taken
// and the Y- spared; with count=2 both go. A den on an empty cell gives nothing, even with
// count=3.
INSTANTIATE_TEST_SUITE_P(, BearSpawnTest,
                         testing::Values(SpawnCase{"ComesAtADenOnceItsIntervalIsUp",
                                                   R"(B     P G Y G
                     O     Y B R P
                     G     B P R O
                     Y+den O R Y R
                     spawn Bear max=3 every=1)",
                                                   "Pbear O Y Y R", 1},
                                         SpawnCase{"WaitsForItsInterval",
                                                   R"(B     P G Y G
                     O     Y B R P
                     G     B P R O
                     Y+den O R Y R
                     spawn Bear max=3 every=2)",
                                                   "Y O Y Y R", 0},
                                         SpawnCase{"ACountOfNoneBringsOne", R"(B     P     G Y G
                     O     Y     B R P
                     G     B     P R O
                     Y+den O+den R Y R+den
                     spawn Bear max=9 count=0)",
                                                   "% % Y Y %", 1},
                                         SpawnCase{"NeverMoreThanTheMost", R"(B     P     G Y G
                     O     Y     B R P
                     G     B     P R O
                     Y+den O+den R Y R+den
                     spawn Bear max=2 count=5)",
                                                   "% % Y Y %", 2},
                                         SpawnCase{"PassesOverASpecialPieceWhileItCan",
                                                   R"(B      P     G Y G
                     O      Y     B R P
                     G      B     P R O
                     Y-+den O+den R Y R
                     spawn Bear max=9 count=1)",
                                                   "Y- Pbear Y Y R", 1},
                                         SpawnCase{"TakesASpecialPieceWhenNoOtherIsLeft",
                                                   R"(B      P     G Y G
                     O      Y     B R P
                     G      B     P R O
                     Y-+den O+den R Y R
                     spawn Bear max=9 count=2)",
                                                   "Pbear Pbear Y Y R", 2},
                                         SpawnCase{"NeverOnACellWithoutAPiece",
                                                   R"(~+den P G Y G
                     O     Y B R P
                     G     B P R O
                     Y     O R Y R
                     spawn Bear max=9 count=3)",
                                                   "Y O Y Y R", 0}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
