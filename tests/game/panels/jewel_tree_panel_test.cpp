#include "game/panels/jewel_tree_panel.h"

#include "support/stage_test.h"

namespace {

class JewelTreeTest : public StageTest {
 protected:
  // The lower rows keep a move open, so that nothing is shuffled.
  void SetUp() override {
    Play(R"(jewelA jewelB R G B
            jewelC jewelD G B P
            Y      B      Y P O
            G      G      O Y G
            spawn default columns=)");
  }

  static JewelTreePanel& Tree() { return *Cell(0, 0).GetPanel<JewelTreePanel>(); }

  // A hit through one of the tree's cells, played out.
  void Hit(int x, int y) {
    Cell(x, y).PanelBrust(nullptr);
    StepUntil([] { return !Tree().IsProcess; });
  }

  static int CountOnBoard(ItemType type) {
    int count = 0;
    for (Board* cell : Match().m_ListBoard)
      count += cell->m_item && cell->m_item->m_ItemType == type;
    return count;
  }
};

TEST_F(JewelTreeTest, EveryHitLightsAJewelAndTheFourthThrowsFourPieces) {
  ASSERT_EQ(Cell(1, 1).GetPanel<JewelTreePanel>(), &Tree());
  const ItemType thrown = Match().m_CSD->JewelTreeItem[0];
  for (Vec2i cell : {Vec2i{0, 0}, Vec2i{1, 0}, Vec2i{1, 1}}) {
    Hit(cell.x, cell.y);
    Settle();
  }
  EXPECT_EQ(Tree().JewelCnt, 3);
  EXPECT_EQ(Match().GameScore, 0);
  EXPECT_EQ(CountOnBoard(thrown), 0);

  Hit(0, 1);
  EXPECT_EQ(CountOnBoard(thrown), JewelTreePanel::kJewelsToRelease);
  EXPECT_EQ(Tree().JewelCnt, 0);
  EXPECT_EQ(Cell(0, 0).GetPanel<JewelTreePanel>(), &Tree());
}

TEST_F(JewelTreeTest, AHitWhileTheTreeIsBusyIsRefused) {
  Cell(0, 0).PanelBrust(nullptr);
  bool counted = true;
  bool answered = false;
  Tree().Brust(&Cell(2, 0), [&](bool hit, Panel&) { counted = hit, answered = true; });
  EXPECT_TRUE(answered);
  EXPECT_FALSE(counted);
  StepUntil([] { return !Tree().IsProcess; });
  EXPECT_EQ(Tree().JewelCnt, 1);
}

}  // namespace
