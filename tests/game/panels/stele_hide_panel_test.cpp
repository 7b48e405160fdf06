/*
 * Wears a cover of two hit points down and checks that its cell is uncovered only at the last hit.
 * The first test slips a panel of type Stele into the cell and counts the hits passed on to it;
 * the second has none there.
 */
#include "game/panels/stele_hide_panel.h"

#include "support/stage_test.h"

namespace {

class SteleHideTest : public StageTest {
 protected:
  void SetUp() override { Play("R+cover2 G P O\nY Y B Y\nspawn default columns="); }
};

// Stands for the tablet under the cover, and remembers the hits it was given.
class Tablet : public Panel {
 public:
  void Brust(Board*, BrustComplete Complete) override {
    ++hits;
    // Answers as not counted, so the tablet adds nothing to the hit.
    Complete(false, *this);
  }
  int hits = 0;
};

TEST_F(SteleHideTest, TheLastHitUncoversTheCellAndTellsTheTabletUnderIt) {
  Board& cell = Cell(0, 0);
  Tablet& tablet = cell.Object().AddComponent<Tablet>();
  tablet.m_PanelType = PanelType::Stele;
  // Goes in front of the cover in the cell's list.
  cell.m_listPanel.insert(cell.m_listPanel.begin(), &tablet);

  cell.PanelBrust(nullptr);
  Settle();
  EXPECT_EQ(cell.GetPanel<SteleHidePanel>()->Defence, 1);
  EXPECT_TRUE(cell.IsSteleHide);
  EXPECT_EQ(tablet.hits, 0);

  cell.PanelBrust(nullptr);
  Settle();
  EXPECT_FALSE(cell.IsSteleHide);
  // Exactly one: the first hit stopped at the cover, and only the one that removed it was passed
  // on.
  EXPECT_EQ(tablet.hits, 1);
  EXPECT_FALSE(cell.GetPanel<SteleHidePanel>());
  cell.m_listPanel.erase(cell.m_listPanel.begin());
}

TEST_F(SteleHideTest, WithoutATabletItOnlyUncoversTheCell) {
  for (int hit = 0; hit < 2; ++hit) {
    Cell(0, 0).PanelBrust(nullptr);
    Settle();
  }
  EXPECT_TRUE(Shows("R"));
  EXPECT_FALSE(Cell(0, 0).IsSteleHide);
}

}  // namespace
