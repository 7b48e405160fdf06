/*
 * Checks what a swap costs, when it is undone or ignored, and how two special pieces combine.
 * Swaps come from a drag or, as in the tutorial, from a direct call, and both must lead to the
 * same state. Move counts and the sketched board show the result after the pieces have settled.
 */
#include "support/stage_test.h"

namespace {

using SwapTest = StageTest;

TEST_F(SwapTest, ASwapThatMatchesCostsAMoveAndOneThatDoesNotSlidesBack) {
  Play(R"(G B Y P
          R R B R
          B B G O
          moves 10
          mission Red 20
          spawn default columns=)");

  Swap({0, 0}, {1, 0});
  EXPECT_TRUE(Shows("G B Y P"));
  EXPECT_EQ(Match().m_CSD->limit_Move, 10);

  // The red moves in beside two others, and the three that burst take the mission from 20 to 17.
  Swap({3, 1}, {2, 1});
  EXPECT_TRUE(Shows(R"(~ ~ ~ P
                       G B Y B
                       B B G O)"));
  EXPECT_EQ(Match().m_CSD->limit_Move, 9);
  EXPECT_EQ(Missions().GetMissionLeftCnt(MissionKind::Red), 17);
}

TEST_F(SwapTest, ADragWhileASwapSlidesIsIgnored) {
  Play(R"(G B Y P
          R R B R
          B B G O
          Y Y O Y
          moves 10
          spawn default columns=)");
  DragCell({3, 1}, {2, 1});
  ASSERT_TRUE(Match().isSwitching);
  // This swap would line up three yellows, so if it were not ignored the board and the move count
  // would show it.
  DragCell({3, 3}, {2, 3});
  Settle();
  EXPECT_TRUE(Shows(R"(~ ~ ~ P
                       G B Y B
                       B B G O
                       Y Y O Y)"));
  EXPECT_EQ(Match().m_CSD->limit_Move, 9);
}

// The tutorial asks for its swap without the pointer. Either way the pieces that combine are those
// of the swap, and a piece that outlives the combination goes home.
TEST_F(SwapTest, AGhostFiresWhatIsSwappedWithItAndAFoodOutlivesIt) {
  const std::string kBoard = R"(food1 ghost G
                                B     Y     B
                                moves 10
                                spawn default columns=)";
  for (const bool byPointer : {true, false}) {
    SCOPED_TRACE(byPointer ? "by the pointer" : "by the tutorial");
    Play(kBoard);
    Item& food = *Cell(0, 0).m_item;
    Item& ghost = *Cell(1, 0).m_item;
    // Both start out pointing at an unrelated piece, so the checks below pass only if the swap
    // itself sets them.
    Item::Swap_A = Item::Swap_B = Cell(2, 0).m_item;
    if (byPointer) {
      DragCell({0, 0}, {1, 0});
    } else {
      Match().Switching(food, ghost);
    }
    EXPECT_EQ(Item::Swap_A.Get(), &food);
    EXPECT_EQ(Item::Swap_B.Get(), &ghost);
    Settle();

    EXPECT_EQ(Match().m_CSD->limit_Move, 9);
    EXPECT_NE(TokenAt(1, 0), "ghost");
    // The ghost's bombs may have let it fall, and land.
    StepSeconds(1);
    ASSERT_TRUE(food.Object().IsActive());
    // The food may have changed cells, so it is looked up through its own board cell, and the two
    // must agree about each other.
    ASSERT_EQ(food.m_Board->m_item.Get(), &food);
    EXPECT_LT(glm::distance(food.Object().Position(), food.m_Board->GetBoardPos()), 1e-4f);
    EXPECT_EQ(food.Object().LocalScale(), Vec3(1));
  }
}

}  // namespace
