/*
 * Measures how fast pieces fall into an emptied cell. A cell is cleared, matching resumes, and the
 * change in the falling piece's height per tick gives its speed.
 */
#include "game/items/item_manager.h"
#include "support/stage_test.h"

namespace {

class ItemDropTest : public StageTest {
 protected:
  // Of the piece that falls into the cell, tick by tick, without the tick in which it arrives.
  std::vector<float> SpeedsInto(const Board& cell) {
    std::vector<float> speeds;
    // The piece starts one cell higher than the one it falls into.
    float height = cell.GetBoardPos().y + MatchDefine::BoardHeight;
    Match().ResumeMatching();
    for (Step(); cell.IsDropAnim; Step()) {
      // Stores the new height and hands back the old one, so each speed covers a single tick.
      const float last = std::exchange(height, cell.m_item->Object().Position().y);
      speeds.push_back((last - height) / Clock::kTickSeconds);
    }
    return speeds;
  }

  void SetUp() override {
    Play(R"(R R G R
            Y B)");
  }
};

TEST_F(ItemDropTest, ANewPieceStartsFastAndOneThatStoodStartsSlowly) {
  const struct {
    Vec2i emptied;
    float start;
    float accel;
    size_t ticks;
  } falls[] = {{{0, 1}, 0.6f, 0.07f, 13}, {{3, 0}, 7.4f, 0.04f, 5}};

  for (const auto& fall : falls) {
    SetUp();
    Board& cell = Cell(fall.emptied.x, fall.emptied.y);
    cell.ItemDestroy();
    const std::vector<float> speeds = SpeedsInto(cell);

    ASSERT_EQ(speeds.size(), fall.ticks);
    for (size_t n = 1; n <= speeds.size(); ++n) {
      // Tick n adds n times the acceleration. From 0.6 with 0.07 the speeds are 0.67, 0.81, 1.02.
      EXPECT_NEAR(speeds[n - 1], fall.start + fall.accel * n * (n + 1) / 2, 0.001f) << n;
    }
  }
}

TEST_F(ItemDropTest, NoPieceFallsFasterThanTheLimit) {
  ItemManager::Instance->MaxSpeed = 2;
  Cell(0, 1).ItemDestroy();
  // Unlimited, this fall would reach 2.07 in its sixth tick.
  EXPECT_NEAR(std::ranges::max(SpeedsInto(Cell(0, 1))), 2, 0.001f);
}

}  // namespace
