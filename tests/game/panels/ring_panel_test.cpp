/*
 * Drops a chosen piece onto the cell above a red ring and checks whether the ring takes it. Each
 * case fills the top left cell, and one swap clears the row beneath so that the piece falls to (0,
 * 1). A taken piece ends in the ring's cell as a red line piece, and the ring leaves both its cell
 * and the static ListRingPanel.
 */
#include "game/panels/ring_panel.h"

#include <fmt/core.h>

#include "support/stage_test.h"

namespace {

// A red ring at (0, 2). The swap clears the middle row, and the piece at the top left comes to
// rest in the cell that feeds the ring.
constexpr const char* kBoard = R"({} B G O
                                  G G Y P
                                  ringR B O B
                                  spawn default columns=)";

struct RingCase {
  const char* name;
  const char* piece;
  bool fires;
};

const RingCase kCases[] = {
    {"APlainPieceOfItsColourDropsInAndTurnsIntoALine", "R", true},
    {"APlainPieceOfAnotherColourDoesNot", "Y", false},
    {"ASpecialPieceOfItsColourDoesNot", "R-", false},
};

class RingTest : public StageTest, public testing::WithParamInterface<RingCase> {};

TEST_P(RingTest, ARingTakesOnlyAPlainPieceOfItsColour) {
  const RingCase& test = GetParam();
  Play(fmt::format(kBoard, test.piece));
  // Brings a green piece down to (2, 1), so the middle row becomes G G G and bursts.
  Swap({2, 0}, {2, 1});

  const Board& ring = Cell(0, 2);
  if (test.fires) {
    ASSERT_TRUE(ring.m_item);
    // Either direction will do; only the change into a line piece matters.
    EXPECT_TRUE(ring.Holds(ItemType::Line_X) || ring.Holds(ItemType::Line_Y));
    EXPECT_EQ(ring.m_item->m_Color, ColorType::RED);
    EXPECT_FALSE(Cell(0, 1).m_item);
    EXPECT_FALSE(ring.GetPanel<RingPanel>());
    EXPECT_FALSE(ring.IsRingBoard);
    EXPECT_TRUE(Board::ListRingPanel.empty());
  } else {
    // The top row has fallen by one and no column spawns new pieces, so it is empty, with the
    // refused piece resting above the ring.
    EXPECT_TRUE(Shows(fmt::format("~ ~ ~\n{} . .\nringR", test.piece)));
    EXPECT_EQ(Board::ListRingPanel.size(), 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(, RingTest, testing::ValuesIn(kCases),
                         [](const auto& test) { return test.param.name; });

}  // namespace
