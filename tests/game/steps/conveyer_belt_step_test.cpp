#include "game/steps/conveyer_belt_step.h"

#include "engine/text/text_mesh.h"
#include "game/items/time_bomb_item.h"
#include "support/stage_test.h"

namespace {

using ConveyerBeltStepTest = StageTest;

// The belt runs along the bottom, where nothing falls out of it; the swap of (2, 0) and (2, 1)
// matches yellows above it, and the top right keeps another move open.
TEST_F(ConveyerBeltStepTest, AMoveCarriesEveryPieceOnAndTheLastRoundWithItsCount) {
  Play(R"(P       O       Y           B Y Y O Y
          G       Y       P           Y O G P B
          R+belt> G+belt> Btime+belt> O P B G R
          TimeBomb_FirstCount 9
          spawn default columns=)");
  const Item* red = Cell(0, 2).m_item;

  Swap({2, 0}, {2, 1});
  EXPECT_TRUE(Shows(R"(P ~ ~ ~
                       G O P B
                       Btime R G O)"));
  EXPECT_EQ(Cell(1, 2).m_item, red);
  for (int x = 0; x < 3; ++x) {
    EXPECT_EQ(Cell(x, 2).m_item->m_Board, &Cell(x, 2)) << x;
    EXPECT_EQ(Cell(x, 2).m_item->Object().Position(), Cell(x, 2).GetBoardPos()) << x;
  }
  auto& bomb = dynamic_cast<TimeBombItem&>(*Cell(0, 2).m_item);
  EXPECT_EQ(bomb.TimeBombCnt(), 8);
  EXPECT_EQ(bomb.Object().GetComponentInChildren<TextMesh>()->GetText(), "8");
  EXPECT_EQ(TimeBombItem::m_Count, 1);
  EXPECT_EQ(Match().m_StepType, StepType::Wait);
}

// Only the middle cell holds a piece, so the last sends nothing off and the first gets nothing: the
// turn still lasts until the piece coming into the last cell has arrived. Holes keep the empty
// cells empty, and the bottom right keeps another move open.
TEST_F(ConveyerBeltStepTest, TheTurnWaitsForThePieceComingIntoAnEmptyLastCell) {
  Play(R"(_       _       _       B Y Y O Y
          _       _       _       _ O G Y B
          ~+belt> G+belt> ~+belt> O O B O R
          spawn default columns=)");
  const Item* green = Cell(1, 2).m_item;

  Swap({6, 0}, {6, 1});
  ASSERT_EQ(Match().m_StepType, StepType::Wait);
  ASSERT_EQ(Cell(2, 2).m_item, green);
  EXPECT_EQ(green->Object().Position(), Cell(2, 2).GetBoardPos());
}

}  // namespace
