/*
 * Hits a jewel tree that spans four cells and checks its count, the pieces it throws and how they
 * fly. All four cells lead to the same panel, so a hit on any of them lights a jewel on the one
 * tree. The fourth jewel releases the pieces and resets JewelCnt to 0, and the tree stays. While
 * IsProcess is set the tree refuses hits, so Hit steps until it clears; tests that need a busy
 * tree call PanelBrust directly.
 */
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
    // Without this wait the next hit could fall on a busy tree and be lost.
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
  // The kind of piece comes from the stage's data, so the test does not fix it.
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
  // Two flags tell a refusal from silence: the callback must have run, and must have passed false.
  bool counted = true;
  bool answered = false;
  Tree().Brust(&Cell(2, 0), [&](bool hit, Panel&) { counted = hit, answered = true; });
  EXPECT_TRUE(answered);
  EXPECT_FALSE(counted);
  StepUntil([] { return !Tree().IsProcess; });
  EXPECT_EQ(Tree().JewelCnt, 1);
}

// The thrown pieces and their shadows fly at an even pace: halfway through the flight each is
// halfway across to its cell.
TEST_F(JewelTreeTest, TheThrownPiecesCrossTheBoardAtAnEvenPace) {
  // Half of a flight of 48 ticks.
  constexpr int kHalfFlightTicks = 24;
  constexpr float kNear = 0.06f;
  constexpr float kHalf = 0.5f;
  // A tick either way; an eased flight would be three quarters of the way.
  constexpr float kPaceSlack = 0.1f;
  for (Vec2i cell : {Vec2i{0, 0}, Vec2i{1, 0}, Vec2i{1, 1}}) {
    Hit(cell.x, cell.y);
    Settle();
  }
  Cell(0, 1).PanelBrust(nullptr);
  // Columns of the cells marked both as bursting and as receiving a drop, which here are the
  // landing places.
  const auto targets = [] {
    std::vector<float> columns;
    for (Board* cell : Match().m_ListBoard)
      if (cell->IsItemBrusting && cell->IsDropAnim) columns.push_back(cell->GetBoardPos().x);
    return columns;
  };
  // Start positions must be read as soon as the landings are known, or the flight would no longer
  // be at its beginning.
  StepUntil([&] { return !targets().empty(); });
  const std::vector<float> landings = targets();

  std::vector<std::pair<const Item*, float>> flyers;
  for (const Item* item : Match().m_gameField->GetComponentsInChildren<Item>()) {
    // An item in flight is active but is not the piece its cell points to, which leaves out the
    // pieces at rest.
    const bool isCellsPiece = item->m_Board && item->m_Board->m_item.Get() == item;
    if (item->Object().IsActive() && !isCellsPiece)
      flyers.emplace_back(item, item->Object().Position().x);
  }
  ASSERT_GE(flyers.size(), landings.size());
  Step(kHalfFlightTicks);

  int acrossColumns = 0;
  for (const auto& [item, startX] : flyers) {
    const float midX = item->Object().Position().x;
    // From x 0 to a landing at x 2, a flyer at 1 gives 0.5 and passes, while one at 1.5 gives 0.75
    // and fails.
    const auto isHalfway = [&](float landingX) {
      const float across = landingX - startX;
      // A flight straight up or down has almost no width to divide by, so it must simply stay in
      // its column.
      if (std::abs(across) <= kNear) return std::abs(midX - startX) <= kNear;
      return std::abs((midX - startX) / across - kHalf) < kPaceSlack;
    };
    // Flyers are not paired with their landings, so it is enough to be halfway to one of them.
    const auto landing = std::ranges::find_if(landings, isHalfway);
    EXPECT_TRUE(landing != landings.end()) << "from x " << startX << " halfway at x " << midX;
    if (landing != landings.end() && std::abs(*landing - startX) > kNear) ++acrossColumns;
  }
  // At least one flyer must change column, or the pace would not have been tested.
  EXPECT_GT(acrossColumns, 0);
}

TEST_F(JewelTreeTest, AStageLeftWhileTheTreeIsBusyLeavesANewTreeFreeToBeHit) {
  Cell(0, 0).PanelBrust(nullptr);
  // Lays the stage again with no step in between, while the old tree is still busy.
  SetUp();
  Hit(0, 0);
  EXPECT_EQ(Tree().JewelCnt, 1);
}

}  // namespace
