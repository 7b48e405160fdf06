/*
 * Makes one match well away from a chameleon and checks that the move alone recolours it, in place
 * and with the plain sprite of its new colour.
 */
#include "game/steps/chameleon_step.h"

#include "engine/render/sprite_renderer.h"
#include "game/items/blocker_items.h"
#include "support/stage_test.h"

namespace {

using ChameleonStepTest = StageTest;

TEST_F(ChameleonStepTest, AMoveTurnsAChameleonToAnotherColourInItsRestingLook) {
  Play(R"(Rchameleon B P Y G G
          P          O Y G O P
          spawn default columns=)");
  // Held across the move: the same piece changes, and no new one takes its place.
  auto& chameleon = dynamic_cast<ChameleonItem&>(*Cell(0, 0).m_item);

  Swap({3, 0}, {3, 1});
  EXPECT_TRUE(Shows("% B P ~ ~ ~"));
  EXPECT_NE(chameleon.m_Color, ColorType::RED);
  EXPECT_EQ(TokenAt(0, 0).substr(1), "chameleon");
  EXPECT_EQ(chameleon.m_SpriteRender->sprite,
            chameleon.List_KindSprite[ColorIndex(chameleon.m_Color)]);
  EXPECT_EQ(chameleon.m_SpriteRender->color, kWhite);
  EXPECT_EQ(ChameleonItem::m_Count, 1);
}

}  // namespace
