/*
 * Moves a finger over the board and counts the moves it costs. Every stroke starts on a fixed
 * layout where two swaps would match, so a count of zero means that the input was refused, not
 * that the swap was a poor one.
 */
#include "support/stage_test.h"

namespace {

class ItemInputTest : public StageTest {
 protected:
  // Red from 1,1 up makes a match, and so does green from 3,1 down.
  void SetUp() override {
    Play(R"(R Y R B
            _ R Y G
            Y G G O
            moves 10
            spawn default columns=)");
  }

  // Presses the first cell, and passes over the others.
  void Stroke(const std::vector<Vec2i>& cells) {
    finger->Press(ScreenPointOfCell(cells.front()));
    for (const Vec2i& cell : cells) finger->MoveTo(ScreenPointOfCell(cell));
    finger->Lift();
  }

  // Waits for the board to come to rest first, and relies on the 10 moves set in the layout.
  int MovesMade() {
    Settle();
    return 10 - Match().m_CSD->limit_Move;
  }
};

// The first neighbour reached settles the swap, and a hole on the way is ignored. Reaching the
// diagonal cell 0,0 ends the drag, so going on to 1,0 comes too late.
TEST_F(ItemInputTest, OnlyADragStraightOntoANeighbourSwaps) {
  const struct {
    const char* name;
    std::vector<Vec2i> stroke;
    int moves;
  } cases[] = {
      {"onto the neighbour", {{1, 1}, {1, 0}}, 1},
      {"and on over others", {{1, 1}, {1, 0}, {3, 1}, {3, 2}}, 1},
      {"by way of a hole", {{1, 1}, {0, 1}, {1, 1}, {1, 0}}, 1},
      {"by way of a diagonal", {{1, 1}, {0, 1}, {0, 0}, {1, 0}}, 0},
      {"from a hole", {{0, 1}, {1, 1}, {1, 0}}, 0},
  };
  for (const auto& test : cases) {
    SetUp();
    Stroke(test.stroke);
    EXPECT_EQ(MovesMade(), test.moves) << test.name;
  }
}

TEST_F(ItemInputTest, AMouseThatMovesOnAfterAClickSwapsNothing) {
  TapCell({1, 1});
  finger->MoveTo(ScreenPointOfCell({1, 0}));
  EXPECT_EQ(MovesMade(), 0);
}

TEST_F(ItemInputTest, APressWhileTheBoardIsBusyNeverBecomesASwap) {
  DragCell({1, 1}, {1, 0});
  StepUntil([] { return Match().m_StepType == StepType::Matching; });
  // The finger stays down until the board is at rest, then moves onto a neighbour that would
  // match.
  finger->Press(ScreenPointOfCell({3, 1}));
  Settle();
  finger->MoveTo(ScreenPointOfCell({3, 2}));
  finger->Lift();
  EXPECT_EQ(MovesMade(), 1);

  // The same stroke with a fresh press does swap, so it was the early press that was refused.
  DragCell({3, 1}, {3, 2});
  EXPECT_EQ(MovesMade(), 2);
}

TEST_F(ItemInputTest, WithTouchOffAPressIsHeardButSwapsNothing) {
  int presses = 0;
  Item::OnClickItem.Connect(Match(), [&](Item&) { ++presses; });
  Match().SetTouchState(TouchState::NotTouch);
  DragCell({1, 1}, {1, 0});
  EXPECT_EQ(MovesMade(), 0);
  EXPECT_EQ(presses, 1);
}

}  // namespace
