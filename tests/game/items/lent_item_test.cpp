#include "game/items/item.h"
#include "support/stage_test.h"

namespace {

using LentItemTest = StageTest;

// A rainbow's bolt lands on the piece that it set out for, which may have burst meanwhile and been
// lent out again from the pool, as a flying butterfly or a falling piece. The old piece is gone
// then, though the object is the same.
TEST_F(LentItemTest, APieceReadsAsGoneOnceItHasBeenTakenBackEvenWhenItIsLentAgain) {
  Play(R"(R G B
          G B R
          spawn default columns=)");
  Board& cell = Cell(0, 0);
  Item& piece = *cell.m_item;
  const LentItem lent(&piece);
  EXPECT_EQ(lent.Get(), &piece);

  cell.ItemDestroy();
  EXPECT_EQ(lent.Get(), nullptr);

  Item& again = cell.CreateItem(ItemType::Normal, ColorType::RED);
  ASSERT_EQ(&again, &piece);
  EXPECT_EQ(lent.Get(), nullptr);
  EXPECT_EQ(LentItem(&again).Get(), &again);
  again.Destroy();
}

}  // namespace
