#include "game/steps/magic_color_step.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/panels/magic_color_panel.h"
#include "support/stage_test.h"

namespace {

class MagicColorStepTest : public StageTest {
 protected:
  // Magic cells along the bottom, where nothing falls out of them; the swap of (5, 0) and (5, 1)
  // matches yellows away from them, and the top row keeps another move open.
  void PlayBoard() {
    Play(R"(P       P        O           P O Y B O
            G       O        B           Y G R Y Y
            R+magic B-+magic donut+magic O B G P G
            spawn default columns=)");
  }
  // Up to the magic cells' turn.
  void MatchYellows() {
    DragCell({5, 0}, {5, 1});
    StepUntil([] { return Match().m_StepType == StepType::MagicColor; });
  }
};

TEST_F(MagicColorStepTest, AMoveGivesEveryColouredPieceOnAMagicCellAnotherColour) {
  const struct {
    int x;
    ItemType kind;
    ColorType before;  // None for a piece that has no colour to change.
  } cells[] = {
      {0, ItemType::Normal, ColorType::RED},
      {1, ItemType::Line_X, ColorType::BLUE},
      {2, ItemType::Donut, ColorType::None},
  };
  PlayBoard();
  std::vector<const Item*> pieces;
  for (const auto& cell : cells) pieces.push_back(Cell(cell.x, 2).m_item);

  MatchYellows();
  Settle();
  for (size_t i = 0; i < std::size(cells); ++i) {
    const auto& cell = cells[i];
    SCOPED_TRACE(cell.x);
    const Item& item = *Cell(cell.x, 2).m_item;
    EXPECT_EQ(&item, pieces[i]);
    EXPECT_EQ(item.m_ItemType, cell.kind);
    if (cell.before == ColorType::None) {
      EXPECT_EQ(item.m_Color, ColorType::None);
    } else {
      EXPECT_NE(item.m_Color, cell.before);
    }
    const SceneObject& look = item.m_SpriteRender->Object();
    EXPECT_EQ(look.LocalScale(), Vec3(1));
    EXPECT_FLOAT_EQ(look.LocalAngles().z, 0);
    const SceneObject& plate =
        Cell(cell.x, 2).GetPanel<MagicColorPanel>()->m_SpriteRender->Object();
    EXPECT_FLOAT_EQ(plate.LocalAngles().z, 0);
  }
  EXPECT_EQ(Cell(0, 2).m_item->m_SpriteRender->sprite,
            Cell(0, 2).m_item->List_KindSprite[ColorIndex(Cell(0, 2).m_item->m_Color)]);
}

TEST_F(MagicColorStepTest, AStageLeftDuringAChangeLetsTheNextOneGoOn) {
  PlayBoard();
  MatchYellows();

  PlayBoard();
  MatchYellows();
  EXPECT_TRUE(TryStepUntil([] { return Match().m_StepType == StepType::Wait; }));
  EXPECT_NE(Cell(0, 2).m_item->m_Color, ColorType::RED);
}

}  // namespace
