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

  Swap({3, 1}, {2, 1});
  EXPECT_TRUE(Shows(R"(~ ~ ~ P
                       G B Y B
                       B B G O)"));
  EXPECT_EQ(Match().m_CSD->limit_Move, 9);
  EXPECT_EQ(Missions().GetMissionLeftCnt(MissionKind::Red), 17);
}

}  // namespace
