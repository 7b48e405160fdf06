/*
 * Checks when a tablet under covers opens and what opening does to the board. SetUp lays a two by
 * two tablet at (0, 0) and a two by one tablet at (2, 0), each shared by all the cells it spans.
 * Cover puts a cover on a cell with chosen hit points, and Brust makes a tablet check whether it
 * can open. Opening lowers the mission count, and opening the last one also clears the covers left
 * elsewhere.
 */
#include "game/panels/stele_panel.h"

#include "game/panels/panel_manager.h"
#include "support/stage_test.h"

namespace {

class SteleTest : public StageTest {
 protected:
  // Two tablets; the lower rows keep a move open, so that nothing is shuffled.
  void SetUp() override {
    Play(R"(R+stele2x2 G B+stele2x1 Y
            G          B P          O
            Y          Y O          Y
            mission Stele
            spawn default columns=)");
  }

  // A cover over the cell, with so many hit points.
  static Panel& Cover(int x, int y, int defence) {
    Board& cell = Cell(x, y);
    // Another kind of panel is created and then given the cover's type, so it acts as a cover by
    // its type and Defence alone.
    Panel& cover = PanelManager::Instance->CreatePanel(PanelType::Fixed_Block, cell);
    cover.m_PanelType = PanelType::Stele_Hide;
    cover.Defence = defence;
    cell.m_listPanel.push_back(&cover);
    cell.IsSteleHide = true;
    return cover;
  }

  static StelePanel& Tablet(int x, int y) { return *Cell(x, y).GetPanel<StelePanel>(); }
  static int Left() { return Missions().GetMissionLeftCnt(MissionKind::Stele); }
};

TEST_F(SteleTest, ATabletListsTheCellsOfItsShapeTopLeftFirst) {
  const std::vector<Board*> square = {&Cell(0, 0), &Cell(1, 0), &Cell(0, 1), &Cell(1, 1)};
  EXPECT_EQ(Tablet(0, 0).m_ListSteleBoard, square);
  EXPECT_EQ(&Tablet(1, 1), &Tablet(0, 0));
  const std::vector<Board*> wide = {&Cell(2, 0), &Cell(3, 0)};
  EXPECT_EQ(Tablet(3, 0).m_ListSteleBoard, wide);
}

TEST_F(SteleTest, ATabletOpensWhenNoCoverOverItHoldsAndLeavesAllItsCells) {
  ASSERT_EQ(Left(), 2);
  Panel& last = Cover(1, 1, 1);
  // A cover at 0 no longer holds, so only the one on (1, 1) keeps the tablet shut.
  Cover(0, 0, 0);
  StelePanel& tablet = Tablet(0, 0);

  tablet.Brust(&Cell(0, 0), [](bool, Panel&) { FAIL() << "a tablet completes no hit"; });
  EXPECT_EQ(Left(), 2);
  EXPECT_EQ(&Tablet(1, 1), &tablet);

  last.Defence = 0;
  tablet.Brust(&Cell(1, 1), [](bool, Panel&) { FAIL() << "a tablet completes no hit"; });
  EXPECT_EQ(Left(), 1);
  for (int i : {0, 1}) {
    for (int j : {0, 1}) EXPECT_EQ(Cell(i, j).GetPanel(PanelType::Stele), nullptr) << i << j;
  }
  Settle();
  // The score is paid once for the whole tablet, not once for each of its four cells.
  EXPECT_EQ(Match().GameScore, tablet.DestoryScore);
}

TEST_F(SteleTest, TheLastTabletClearsEveryCoverLeft) {
  Tablet(0, 0).Brust(nullptr, {});
  // Neither cover lies over a tablet, and both still have hit points, so only the opening of the
  // last tablet can remove them.
  Cover(3, 1, 2);
  Cover(0, 2, 1);
  EXPECT_EQ(Left(), 1);

  Tablet(2, 0).Brust(nullptr, {});
  EXPECT_EQ(Left(), 0);
  for (Vec2i at : {Vec2i{3, 1}, Vec2i{0, 2}}) {
    EXPECT_EQ(Cell(at.x, at.y).GetPanel(PanelType::Stele_Hide), nullptr);
    EXPECT_FALSE(Cell(at.x, at.y).IsSteleHide);
  }
}

}  // namespace
