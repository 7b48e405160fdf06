/*
 * Follows the ghost piece through a swap, a trip to the pool and its idle dance. The board puts
 * one ghost at 0,0, and the tests tell its state from two signs: whether its particles play, and
 * how many different sprites it shows over a while.
 */
#include "game/items/ghost_item.h"

#include <set>

#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "support/stage_test.h"

namespace {

class GhostItemTest : public StageTest {
 protected:
  GhostItemTest() {
    Play(R"(ghost R G G
            B     Y B G
            spawn default columns=)");
  }

  static GhostItem& Ghost() { return static_cast<GhostItem&>(*Cell(0, 0).m_item); }
  static bool IsSpraying(Item& ghost) {
    return ghost.Object().GetComponentInChildren<ParticleSystem>()->IsPlaying();
  }

  // One frame means the ghost stood still for the whole time, more mean that it was animated.
  size_t CountFramesShown(Item& ghost, float seconds) {
    std::set<const Sprite*> shown;
    for (int tick = 0; tick < Clock::TicksFor(seconds); ++tick) {
      Step();
      shown.insert(ghost.m_SpriteRender->sprite);
    }
    return shown.size();
  }
};

TEST_F(GhostItemTest, CombinesWithAPieceThatMakesNoMatch) {
  const int moves = Match().m_CSD->limit_Move;
  // The swap lines up no three pieces, yet it costs a move and uses up the ghost.
  Swap({1, 0}, {0, 0});
  EXPECT_EQ(Match().m_CSD->limit_Move, moves - 1);
  EXPECT_NE(TokenAt(0, 0), "ghost");
  EXPECT_NE(TokenAt(1, 0), "ghost");
}

TEST_F(GhostItemTest, ComesBackFromThePoolAtRestWhateverItWasDoing) {
  Item& shadow = *Ghost().CreateShadow();
  EXPECT_FALSE(shadow.m_SpriteRender->IsLive());
  static_cast<GhostItem&>(shadow).PlayBrust();
  EXPECT_TRUE(IsSpraying(shadow));
  shadow.DestoryShadow();

  Item& ghost = Cell(0, 0).CreateItem(ItemType::Ghost, ColorType::None);
  // The later checks mean something only if the pool hands out the very object that was left
  // spraying as a shadow.
  ASSERT_EQ(&ghost, &shadow);
  EXPECT_TRUE(ghost.m_SpriteRender->IsLive());
  EXPECT_FALSE(ghost.Object().Find("Shadow")->IsActive());
  EXPECT_FALSE(IsSpraying(ghost));
  EXPECT_EQ(CountFramesShown(ghost, 3.9f), 1u);
  EXPECT_GT(CountFramesShown(ghost, 3), 1u) << "it dances again after its rest";
}

TEST_F(GhostItemTest, ItsIdlingNeverPausesABurst) {
  Ghost().PlayBrust();
  // Twelve seconds are far longer than the rest of about 4 s seen above, so an idle pause would
  // leave some second with a single frame.
  for (int second = 0; second < 12; ++second) EXPECT_GT(CountFramesShown(Ghost(), 1), 1u);
}

}  // namespace
