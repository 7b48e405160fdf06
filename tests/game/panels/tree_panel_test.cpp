/*
 * Knocks down a tree of two hit points and checks that the piece it leaves is drawn from the
 * stage's row of weights. Each case rewrites row 0 of the shared S_TreeData so that at most one
 * column can be drawn, or removes the table altogether. The first hit comes from beside and the
 * second from the cell itself. The table belongs to ItemManager, so the test keeps a copy and
 * TearDown puts it back.
 */
#include "game/data/weight_tables.h"
#include "game/items/item_manager.h"
#include "support/stage_test.h"

namespace {

// The stage uses the first row of the tree weights, which each case fills in.
struct TreeCase {
  const char* name;
  S_TreeItemType weighted;  // The one column with weight; Last for none.
  ItemType dropped;
  bool isTableMissing = false;  // As when it was refused for a short row.
};

const TreeCase kCases[] = {
    {"ARowOfNoWeightDropsAPlainPiece", S_TreeItemType::Last, ItemType::Normal},
    {"AKeyRowDropsAKey", S_TreeItemType::Key, ItemType::Key},
    {"ARainbowRowDropsARainbow", S_TreeItemType::Rainbow, ItemType::Rainbow},
    {"NoTableDropsAPlainPiece", S_TreeItemType::Key, ItemType::Normal, true},
};

class TreeTest : public StageTest, public testing::WithParamInterface<TreeCase> {
 protected:
  void TearDown() override {
    // Empty if the test stopped before the copy was made; then there is nothing to restore.
    if (m_saved && ItemManager::Instance)
      ItemManager::Instance->m_S_TreeData = std::make_unique<S_TreeData>(*m_saved);
    StageTest::TearDown();
  }
  std::optional<S_TreeData> m_saved;
};

TEST_P(TreeTest, ItFallsAtItsLastHitPointAndDropsFromItsRow) {
  const TreeCase& test = GetParam();
  Play("tree2 G P O\nY Y B Y\nspawn default columns=\nmission S_Tree 5");
  S_TreeData& table = *ItemManager::Instance->m_S_TreeData;
  m_saved = table;
  table.List_Prob[0] = {};
  // Last marks no column, so it must not be used as an index; the row then stays at all zeros.
  if (test.weighted != S_TreeItemType::Last)
    table.List_Prob[0][static_cast<int>(test.weighted)] = 5;
  // Must follow the edit, so that the totals fit the new weights.
  table.InitTotal();
  // From here on the reference table is dangling and must not be used.
  if (test.isTableMissing) ItemManager::Instance->m_S_TreeData.reset();
  const int before = Missions().GetMissionLeftCnt(MissionKind::S_Tree);

  Cell(0, 0).PanelBrust(&Cell(1, 0));
  Settle();
  EXPECT_TRUE(Shows("tree"));
  EXPECT_FALSE(Cell(0, 0).m_item);

  Cell(0, 0).PanelBrust(nullptr);
  Settle();
  ASSERT_TRUE(Cell(0, 0).m_item);
  EXPECT_EQ(Cell(0, 0).m_item->m_ItemType, test.dropped);
  EXPECT_FALSE(Cell(0, 0).m_listPanel.size());
  // Both hits count towards the mission, not just the one that fells the tree.
  EXPECT_EQ(before - Missions().GetMissionLeftCnt(MissionKind::S_Tree), 2);
}

INSTANTIATE_TEST_SUITE_P(, TreeTest, testing::ValuesIn(kCases),
                         [](const auto& test) { return test.param.name; });

}  // namespace
