#include "support/stage_test.h"

namespace {

class BurstTest : public StageTest {
 protected:
  void SetUp() override {
    Play(R"(R      R G R
            spiral B _ Y
            spawn default columns=)");
  }
};

// A layer that every hit wears down.
class Crust : public Panel {
  void Brust(Board*, BrustComplete Complete) override {
    --Defence;
    Complete(true, *this);
  }
};

TEST_F(BurstTest, APieceAndTheTopLayerUnderItScoreAsOneSum) {
  Board& cell = Cell(3, 1);
  Crust& lower = cell.Object().AddComponent<Crust>();
  Crust& upper = cell.Object().AddComponent<Crust>();
  upper.Defence = 2;
  upper.DestoryScore = 100;
  cell.m_listPanel = {&lower, &upper};
  const int sum = cell.m_item->DestoryScore + upper.DestoryScore;

  cell.Brust({.delay = 0.2f});
  StepUntil([] { return Match().GameScore > 0; });
  EXPECT_EQ(Match().GameScore, sum);

  Settle();
  EXPECT_EQ(Match().GameScore, sum);
  EXPECT_EQ(upper.Defence, 1);
  EXPECT_EQ(lower.Defence, 1);
  cell.m_listPanel.clear();
}

TEST_F(BurstTest, ANeighbourThatTwoBurstsReachBreaksAndScoresOnce) {
  const int score = 2 * Cell(0, 0).m_item->DestoryScore + Cell(0, 1).m_item->DestoryScore;
  Cell(0, 0).Brust({});
  Cell(1, 1).Brust({});
  Settle();

  EXPECT_TRUE(Shows(R"(~ ~ G R
                       ~ R _ Y)"));
  EXPECT_EQ(Match().GameScore, score);
}

TEST_F(BurstTest, ACellWhosePieceGoesDuringTheDelayIsReleased) {
  Cell(3, 1).Brust({.delay = 0.2f});
  Cell(3, 1).ItemDestroy();
  Settle();

  EXPECT_EQ(TokenAt(3, 1), "R");
  EXPECT_EQ(Match().GameScore, 0);
}

}  // namespace
