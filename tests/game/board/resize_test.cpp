/*
 * Changes the screen size while the board is at rest, hinting, swapping and dropping, and checks
 * that the field and its pieces move together. Pieces are measured against their own cells, so the
 * distance that the whole board travels does not count.
 */
#include "support/stage_test.h"

namespace {

class ResizeTest : public StageTest {
 protected:
  static constexpr Vec2i kTall{400, 1000};
  static constexpr const char* kSketch = R"(Y G B Y
                                            B R Y B
                                            R Y R G
                                            G G B G
                                            spawn default columns=)";

  static Vec3 FieldPosition() { return Match().m_gameField->Position(); }

  // In cells, of the piece that is farthest from its own.
  static float LargestStray() {
    float stray = 0;
    for (const Board* cell : Match().m_ListBoard) {
      if (!cell->m_item) continue;
      const Vec2 offset = cell->m_item->Object().Position() - cell->GetBoardPos();
      stray = std::max(stray, glm::length(offset) / MatchDefine::BoardWidth);
    }
    return stray;
  }
};

TEST_F(ResizeTest, TheBoardMovesToWhereItWouldHaveStarted) {
  Play(kSketch);
  const Vec3 before = FieldPosition();
  host.screenSize = kTall;
  Step();
  const Vec3 resized = FieldPosition();
  EXPECT_NE(resized, before);

  Play(kSketch);
  EXPECT_EQ(FieldPosition(), resized);
}

TEST_F(ResizeTest, HintedSlidingAndFallingPiecesMoveWithIt) {
  Play(kSketch);
  // The lambda keeps the other size between calls, so the three calls switch to tall, back, and to
  // tall again.
  auto resize = [this, other = kTall]() mutable {
    std::swap(host.screenSize, other);
    Step(2);
  };
  StepUntil([] { return LargestStray() > 0.05f; });
  resize();
  EXPECT_LT(LargestStray(), 0.2f);

  // The swap puts the R of (1, 1) between the two reds of row 2. That match empties (0, 2), whose
  // drop is awaited below.
  DragCell({1, 1}, {1, 2});
  ASSERT_TRUE(Match().isSwitching);
  resize();
  const float sliding = Cell(1, 1).m_item->Object().Position().y;
  const float opposite = Cell(1, 2).m_item->Object().Position().y;
  // The two pieces mirror each other about the midpoint: if one is 0.3 below its cell, the other
  // is 0.3 above. The sum therefore holds at any moment of the slide, but not if either is left
  // behind by the resize.
  EXPECT_NEAR(sliding + opposite, Cell(1, 1).GetBoardPos().y + Cell(1, 2).GetBoardPos().y, 1e-4f);

  StepUntil([] { return Cell(0, 2).IsDropAnim; });
  resize();
  Settle();
  EXPECT_LT(LargestStray(), 1e-4f);
}

}  // namespace
