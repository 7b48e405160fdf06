/*
 * Checks what breaks a red cracker: a burst in its own cell, or one beside it from a piece of its
 * colour. PlayBeside lays the cracker at (0, 0) with a chosen neighbour, and the cases burst the
 * cell directly, with the neighbour or null as the origin. Two further tests cover a bottle cage
 * that shields the cracker and a real match made by a swap.
 */
#include "game/panels/cracker_panel.h"

#include <fmt/core.h>

#include "game/panels/bottle_cage_panel.h"
#include "support/stage_test.h"

namespace {

// A red cracker at the top left, beside a piece at (1, 0). The row below holds a move.
struct CrackerCase {
  const char* name;
  const char* neighbour;
  // True passes (1, 0) as the origin of the burst; false passes null, for a burst in the cracker's
  // own cell.
  bool fromNeighbour;
  bool breaks;
};

const CrackerCase kCases[] = {
    {"ABurstInItsCellBreaksIt", "B", false, true},
    {"APieceOfItsColourBreaksItFromBeside", "R", true, true},
    {"APieceOfAnotherColourLeavesItWhole", "B", true, false},
};

class CrackerTest : public StageTest, public testing::WithParamInterface<CrackerCase> {
 protected:
  void PlayBeside(std::string_view neighbour) {
    Play(fmt::format("crackerR {} P O\nY Y B Y\nspawn default columns=\nmission Cracker 5",
                     neighbour));
  }
};

TEST_P(CrackerTest, ItBreaksInOneHitThatReachesIt) {
  const CrackerCase& test = GetParam();
  PlayBeside(test.neighbour);
  // The mission is measured as a difference, so the 5 in the stage text only has to exceed what a
  // case breaks.
  const int before = Missions().GetMissionLeftCnt(MissionKind::Cracker);

  Cell(0, 0).PanelBrust(test.fromNeighbour ? &Cell(1, 0) : nullptr);
  Settle();

  EXPECT_TRUE(Shows(test.breaks ? "~" : "crackerR"));
  EXPECT_EQ(before - Missions().GetMissionLeftCnt(MissionKind::Cracker), test.breaks ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(, CrackerTest, testing::ValuesIn(kCases),
                         [](const auto& test) { return test.param.name; });

// A plain TEST_F on a parameterised fixture has no parameter, so GetParam must not be called here.
TEST_F(CrackerTest, ABottleCageOnTheCellKeepsItWhole) {
  PlayBeside("R");
  Board& cell = Cell(0, 0);
  BottleCagePanel& bottle = cell.Object().AddComponent<BottleCagePanel>();
  bottle.m_PanelType = PanelType::Bottle_Cage;
  cell.m_listPanel.insert(cell.m_listPanel.begin(), &bottle);

  // Starts as true, so that only an answer of false from the cracker can pass the check.
  bool isCounted = true;
  cell.GetPanel<CrackerPanel>()->Brust(nullptr, [&](bool counted, Panel&) { isCounted = counted; });

  EXPECT_FALSE(isCounted);
  // A cracker's Defence holds its colour, not a count of hits, so an unbroken one still reads RED.
  EXPECT_EQ(cell.GetPanel<CrackerPanel>()->Defence, static_cast<int>(ColorType::RED));
  cell.m_listPanel.erase(cell.m_listPanel.begin());
}

// A swap lines up three pieces of one colour beside a red cracker.
TEST_F(CrackerTest, AMatchBesideItBreaksItOnlyInItsColour) {
  for (const auto& [colour, breaks] : {std::pair{'R', true}, std::pair{'B', false}}) {
    Play(fmt::format("crackerR {0} Y {0} O\nG G {0} G\nspawn default columns=", colour));
    // The swap brings the third piece up to (2, 0), which lines up (1, 0) to (3, 0) right beside
    // the cracker.
    Swap({2, 0}, {2, 1});
    // The pattern is shared by both colours, so the cracker's cell is left open here and checked
    // on its own below.
    EXPECT_TRUE(Shows("% ~ ~ ~")) << colour;
    EXPECT_EQ(Cell(0, 0).GetPanel<CrackerPanel>() == nullptr, breaks) << colour;
  }
}

}  // namespace
