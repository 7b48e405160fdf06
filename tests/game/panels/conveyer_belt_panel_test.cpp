/*
 * Turns a three-cell belt by hand and checks where its pieces land, then checks which picture and
 * angles a single belt panel takes for its directions. SetUp lays the belt along the top row from
 * (0, 0) to (2, 0), and TurnBelts moves it one turn. A turn must keep the cell's link to its
 * piece, the piece's link back to the cell, and the piece's position in step. The looks cases
 * build a panel outside the stage text and hand it back to the pool afterwards.
 */
#include "game/panels/conveyer_belt_panel.h"

#include "engine/io/fields.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/object_pool.h"
#include "game/panels/panel_manager.h"
#include "support/stage_test.h"

namespace {

class BeltTest : public StageTest {
 protected:
  // The lower rows keep a move open, so that nothing is shuffled.
  void SetUp() override {
    Play(R"(R+belt> G+belt> B+belt> Y
            G       B       P       O
            Y       Y       O       Y
            spawn default columns=)");
  }

  // The belt's start, middle and end, the way the pieces go.
  static ConveyerBeltPanel& Belt(int x) { return *Cell(x, 0).GetConveyerBeltPanel(); }
};

TEST_F(BeltTest, ATurnMovesEveryPieceOnAndBringsTheLastRoundToTheStart) {
  ASSERT_EQ(Belt(0).m_ConveyerBeltInfo.Type, ConveyerBeltType::Start);
  ASSERT_EQ(Belt(0).m_EndBoard, &Cell(2, 0));
  // Both pointers are taken before the turn, to tell a piece that was moved from one that was made
  // anew.
  const Item* first = Cell(0, 0).m_item;
  const Item* last = Cell(2, 0).m_item;

  TurnBelts();
  EXPECT_TRUE(Shows("B R G Y"));
  EXPECT_EQ(Cell(1, 0).m_item, first);
  EXPECT_EQ(Cell(1, 0).m_item->m_Board, &Cell(1, 0));
  // The blue piece shows up at the start as a different Item, unlike the red one, which is the
  // same object one cell on.
  EXPECT_NE(Cell(0, 0).m_item, last);
  for (int x = 0; x < 3; ++x) {
    EXPECT_EQ(Cell(x, 0).m_item->Object().Position(), Cell(x, 0).GetBoardPos()) << x;
  }
  // Settling changes nothing, as the turned row makes no match.
  Settle();
  EXPECT_TRUE(Shows("B R G Y"));
}

TEST_F(BeltTest, AnEmptyEndLeavesTheStartEmptyForThatTurn) {
  Cell(2, 0).ItemDestroy();
  TurnBelts();
  EXPECT_TRUE(Shows("~ R G Y"));
}

// Picture 0 is the straight and picture 1 the corner, drawn unturned from left to bottom. Flipping
// the corner by 180 about x swaps bottom for top, and turning it by -270 about z carries left to
// bottom and bottom to right.
struct LooksCase {
  const char* name;
  ConveyerBeltDir in, out;
  int sprite;  // Into List_Sprite.
  Vec3 angles;
};

using enum ConveyerBeltDir;
const LooksCase kLooksCases[] = {
    {"StraightAcross", Left, Right, 0, {0, 0, 0}},
    {"StraightDown", Top, Bottom, 0, {0, 0, -90}},
    {"CornerFromTheLeftDown", Left, Bottom, 1, {0, 0, 0}},
    {"CornerFromTheLeftUpIsFlipped", Left, Top, 1, {180, 0, 0}},
    {"CornerFromTheBottomRight", Bottom, Right, 1, {0, 0, -270}},
};

class BeltLooksTest : public BeltTest, public testing::WithParamInterface<LooksCase> {};

TEST_P(BeltLooksTest, APieceOfBeltIsStraightOrACornerTurnedTheWayItRuns) {
  const LooksCase& test = GetParam();
  Board& cell = Cell(1, 1);
  auto& belt = dynamic_cast<ConveyerBeltPanel&>(
      PanelManager::Instance->CreatePanel(PanelType::ConveyerBelt, cell));
  const ConveyerBeltInfo info{
      .Type = ConveyerBeltType::Mid, .Dir_In = test.in, .Dir_Out = test.out};
  // The directions reach the panel as JSON in addData, the form in which Init takes them.
  belt.Init(cell, {.paneltype = PanelType::ConveyerBelt, .addData = ToJson(info)});

  EXPECT_EQ(belt.m_SpriteRender->sprite, belt.List_Sprite[test.sprite]);
  const Vec3 angles = belt.m_SpriteRender->Object().LocalAngles();
  // Angles are compared as they were set, so -270 does not pass for 90.
  EXPECT_FLOAT_EQ(angles.x, test.angles.x);
  EXPECT_FLOAT_EQ(angles.z, test.angles.z);
  ObjectPool::Instance->Restore(belt.Object());
}

// The case name becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(, BeltLooksTest, testing::ValuesIn(kLooksCases),
                         [](const auto& test) { return test.param.name; });

}  // namespace
