#include "game/items/blocker_items.h"

#include "support/stage_test.h"

namespace {

using BlockerTest = StageTest;

TEST_F(BlockerTest, ABurstBesideDonutAndSpiralBreaksThemAndCountsTheirMissions) {
  Play(R"(donut spiral G P
          R     R      B R
          mission Donut 5
          mission Spiral 5
          spawn default columns=)");
  EXPECT_EQ(DonutItem::m_Count, 1);
  EXPECT_EQ(SpiralItem::m_Count, 1);

  Swap({3, 1}, {2, 1});
  EXPECT_TRUE(Shows(R"(~ ~ ~ P
                       ~ ~ G B)"));
  EXPECT_EQ(Missions().GetMissionLeftCnt(MissionKind::Donut), 4);
  EXPECT_EQ(Missions().GetMissionLeftCnt(MissionKind::Spiral), 4);
  EXPECT_EQ(DonutItem::m_Count, 0);
  EXPECT_EQ(SpiralItem::m_Count, 0);
}

TEST_F(BlockerTest, ASpiralSwapsButNeverMatchesAndADonutStaysPut) {
  Play(R"(spiral spiral G spiral G G
          R      donut  R R      B O
          moves 10
          spawn default columns=)");

  // Moved, the donut would make a row of three red pieces.
  Swap({1, 1}, {0, 1});
  EXPECT_EQ(TokenAt(1, 1), "donut");
  EXPECT_EQ(Match().m_CSD->limit_Move, 10);

  // The green row bursts, and breaks the spiral beside it; the two spirals left of it were a row
  // of three, and stay.
  Swap({2, 0}, {3, 0});
  EXPECT_TRUE(Shows(R"(spiral spiral ~ ~ ~ ~
                       R      donut  R R B O)"));
  EXPECT_EQ(Match().m_CSD->limit_Move, 9);
}

// The food falls onto the exit when the match below it bursts, and leaves the board there.
TEST_F(BlockerTest, AFoodThatReachesAnExitLeavesAndCountsItsOwnKind) {
  Play(R"(food3  Y B
          R+exit G G
          G      O Y
          mission MintCake 2
          spawn default columns=)");
  EXPECT_EQ(FoodItem::m_Count, 1);

  Swap({0, 2}, {0, 1});
  StepUntil([] { return FoodItem::m_Count == 0; });
  Settle();
  EXPECT_EQ(Missions().GetMissionLeftCnt(MissionKind::MintCake), 1);
}

TEST_F(BlockerTest, AMysteryMatchesInItsColourAndLeavesWhatItHeld) {
  Play(R"(Rmystery R G R
          B        Y B Y
          spawn default columns=)");
  EXPECT_EQ(MysteryItem::m_Count, 1);

  Swap({2, 0}, {3, 0});
  EXPECT_EQ(MysteryItem::m_Count, 0);
  EXPECT_NE(TokenAt(0, 0), "~");
  EXPECT_TRUE(Shows("% ~ ~ G"));
}

}  // namespace
