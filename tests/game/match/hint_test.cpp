/*
 * Checks the help that a resting board gives: the hint after a wait, the focus that a stage
 * prescribes, and the shuffle when no move is left. Hints and focus are read back as cell indices
 * through the match manager's own queries. Each test sets up a board with known moves, lets time
 * pass or swaps, and compares what is shown with the pieces of the expected move.
 */
#include "game/match/possible_moves.h"
#include "support/stage_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HintTest : public StageTest {
 protected:
  // The indices of the cells whose pieces are in the hint, or in the focus.
  static std::vector<int> Shown(bool (MatchManager::*contains)(const Item&) const) {
    std::vector<int> cells;
    for (const Board* cell : Match().m_ListBoard) {
      // The queries take a piece by reference, so empty cells are passed over first.
      if (cell->m_item && (Match().*contains)(*cell->m_item)) cells.push_back(cell->Index());
    }
    return cells;
  }
  static std::vector<int> Hinted() { return Shown(&MatchManager::HintContainsItem); }
  static std::vector<int> Focused() { return Shown(&MatchManager::FocusContainsItem); }
};

TEST_F(HintTest, AHintComesAfterThreeSecondsAndAnySwapEndsIt) {
  Play("R R G R\n B Y P O");
  StepSeconds(2.9f);
  EXPECT_THAT(Hinted(), IsEmpty());
  StepSeconds(0.5f);
  EXPECT_THAT(Hinted(), ElementsAre(0, 1, 3));

  // Blue and yellow match nothing here, so even a swap that slides back ends the hint, and the
  // hinted piece must be back at its cell's position.
  Swap({0, 1}, {1, 1});
  EXPECT_THAT(Hinted(), IsEmpty());
  EXPECT_THAT(Cell(3, 0).m_item->Object().Position(), IsNear(Cell(3, 0).GetBoardPos()));
}

TEST_F(HintTest, AHintLeavesTheGamesChanceAsItWas) {
  Play("R R G R\n B Y P O");
  // Copies of both generators, to compare with later. A hint that drew from the game's generator
  // would make the coming pieces depend on how long the player waits; the changed effect generator
  // shows that a draw did happen.
  Random untouched = GameRandom();
  Random looks = EffectRandom();
  StepSeconds(3.5f);
  ASSERT_THAT(Hinted(), ElementsAre(0, 1, 3));
  EXPECT_EQ(GameRandom().Next(), untouched.Next());
  EXPECT_NE(EffectRandom().Next(), looks.Next());
}

TEST_F(HintTest, TheStagesFavouriteShapeIsHintedWhereverTheSearchStarts) {
  Play(R"(R R G R R
          B Y R Y B
          P P O P Y
          hintItemType Rainbow)");
  // The purples of the bottom row offer a plain match too, so a single try could succeed by luck.
  // Rows are nine cells apart in the index, so the red at (2,1) is 9 + 2 = 11.
  for (int i = 0; i < 20; ++i) {
    Match().HintOffer();
    ASSERT_THAT(Hinted(), ElementsAre(0, 1, 3, 4, 11));
  }
}

TEST_F(HintTest, TheFocusNodsKeepsHintsAwayAndLetsItsPiecesFall) {
  Play(R"(R R G R
          P P O P
          B B Y B
          focus 0,0 1,0 3,0
          spawn default columns=)");
  StepSeconds(3.5f);
  EXPECT_THAT(Focused(), ElementsAre(0, 1, 3));
  EXPECT_THAT(Hinted(), IsEmpty());
  // The focused piece leans left, towards the gap that it should be moved into.
  EXPECT_LT(Cell(3, 0).m_item->Object().Position().x, Cell(3, 0).GetBoardPos().x);

  Swap({3, 1}, {2, 1});
  EXPECT_THAT(Focused(), IsEmpty());
  EXPECT_TRUE(Shows("~ ~ ~ R\n R R G O"));
}

using ShuffleTest = StageTest;

TEST_F(ShuffleTest, ABoardWithNoMoveLeftIsRecolouredForFree) {
  Play(R"(P P O P
          R Y _ G
          Y G R B
          moves 5
          spawn default columns=)");
  Swap({3, 0}, {2, 0});
  ASSERT_EQ(Match().m_MatchState, MatchState::Shuffling);

  StepUntil([] { return Match().m_StepType == StepType::Wait; });
  EXPECT_FALSE(ShufflingCheck(Match().m_ListBoard));
  EXPECT_TRUE(Shows("~ ~ ~ .\n . . _ .\n . . . ."));
  // Five moves less the one swap; the shuffle itself costs none.
  EXPECT_EQ(Match().m_CSD->limit_Move, 4);
  for (const Board* cell : Match().GetItemBoards(ItemType::Normal)) {
    EXPECT_THAT(cell->FindMatchesAround(), IsEmpty());
    EXPECT_NEAR(cell->m_item->Object().LocalScale().x, 1, 0.01f);
  }
}

TEST_F(ShuffleTest, ABoardThatNoShuffleHelpsFailsOnceInPlayOrAtTheStart) {
  const auto expectOneFail = [this] {
    // Long enough for a second fail to show up in the count, if one followed.
    StepSeconds(10);
    EXPECT_EQ(Match().m_MatchState, MatchState::GameFail);
    EXPECT_EQ(Missions().m_FailType, FailType::ShufflingOver);
    EXPECT_EQ(Match().CountineFail, 1);
  };
  Play("R R G R\n spawn default columns=");
  Swap({3, 0}, {2, 0});
  expectOneFail();

  Play(". .\n . .\n colors R");
  expectOneFail();
}

}  // namespace
