/*
 * Measures when abilities take their cells, when they call back and when they let go of the board.
 * Times of cells come from Watch, which records them for GoneAt. Times of callbacks and of the
 * release come from a counter that each test raises once per step in its StepUntil condition.
 * Results are compared within a tick or two, because events can only fall on whole ticks.
 */
#include "game/abilities/ability_fixture.h"

namespace {

constexpr float kTick = Clock::kTickSeconds;

// When a ring of cells goes, and when the board is free again.
class RingTimingTest : public AbilityWatchTest {};

TEST_F(RingTimingTest, ACakeCompletesBeforeItsRingsAndHoldsTheBoardTillAfter) {
  PlayBoard();
  Board& corner = Cell(0, 0);
  float completedAt = kNever;
  int ticks = 0;
  // The counter is captured by reference, so the callback stores the tick at which it is called,
  // not the one at which it was handed over.
  Abilities().Ability_CakePanel(corner, [&] { completedAt = static_cast<float>(ticks) * kTick; });
  StepUntil([&] {
    ++ticks;
    return !Match().SpecialEffect;
  });
  EXPECT_NEAR(completedAt, 0.8f, 1.5f * kTick);
  // The seventh and last ring goes at 0.8 + 6 * 0.15 = 1.7 s, and the board is held for about 0.15
  // s more.
  EXPECT_NEAR(static_cast<float>(ticks) * kTick, 1.85f, 2 * kTick);
}

TEST_F(RingTimingTest, TheRingsOfACakeAreAStepApart) {
  PlayBoard();
  Board& corner = Cell(0, 0);
  for (Board* cell : {&corner, corner.Right(), corner.Bottom(), corner.BottomRight()}) {
    cell->IsCakeBoard = true;
  }
  Watch([&] { Abilities().Ability_CakePanel(corner); }, 1.8f);
  // The cake covers columns 0 and 1, so ring 1 is column 2 and ring 7 is column 8, the last one.
  // Ring 3, for example, is due at 0.8 + 2 * 0.15 = 1.1 s.
  for (int ring = 1; ring <= 7; ++ring) {
    const float at = 0.8f + 0.15f * static_cast<float>(ring - 1);
    EXPECT_NEAR(GoneAt(1 + ring, 0), at, 1.5f * kTick) << "ring " << ring;
    // The diagonal cell goes together with the one in the top row, which shows that the rings are
    // square.
    EXPECT_NEAR(GoneAt(1 + ring, 1 + ring), at, 1.5f * kTick) << "ring " << ring;
  }
}

TEST_F(RingTimingTest, TwoRainbowsCompleteBeforeTheirRingsAndHoldTheBoardTillAfter) {
  PlayBoard({{{3, 4}, "rainbow"}, {{4, 4}, "rainbow"}});
  SetSwap({3, 4}, {4, 4});
  float completedAt = kNever;
  int ticks = 0;
  // Watching for no time only starts the ability; the loop below does the stepping, so that it can
  // count the ticks.
  Watch(
      [&] {
        Abilities().Ability_RainbowRainbow(
            Cell(3, 4), [&] { completedAt = static_cast<float>(ticks) * kTick; });
      },
      0);
  StepUntil([&] {
    ++ticks;
    return !Match().SpecialEffect;
  });
  EXPECT_NEAR(completedAt, 0.9f, 1.5f * kTick);
  EXPECT_NEAR(static_cast<float>(ticks) * kTick, 1.7f, 2 * kTick);
}

TEST_F(RingTimingTest, TheRingsOfTwoRainbowsAreATenthApart) {
  PlayBoard({{{3, 4}, "rainbow"}, {{4, 4}, "rainbow"}});
  SetSwap({3, 4}, {4, 4});
  Watch([&] { Abilities().Ability_RainbowRainbow(Cell(3, 4), [] {}); }, 1.7f);
  for (int ring = 1; ring <= 4; ++ring) {
    const float at = 0.9f + 0.1f * static_cast<float>(ring - 1);
    // The rings are counted from 4,4, although the ability is called on 3,4. Ring 4 reaches column
    // 8 and row 0 at 1.2 s.
    EXPECT_NEAR(GoneAt(4 + ring, 4), at, 1.5f * kTick) << "ring " << ring;
    EXPECT_NEAR(GoneAt(4, 4 - ring), at, 1.5f * kTick) << "ring " << ring;
  }
}

TEST_F(AbilityWatchTest, BonusPiecesReachTheirNeighboursAfterAShortDelay) {
  PlayBoard();
  Watch([&] { Abilities().Ability_BonusCross(Cell(0, 0), [] {}); }, 0.3f);
  EXPECT_EQ(GoneAt(0, 0), 0);
  EXPECT_NEAR(GoneAt(1, 1), 0.245f, 1.5f * kTick);

  PlayBoard();
  int completions = 0;
  Watch([&] { Abilities().Ability_BonusBomb(Cell(8, 8), 1, [&] { ++completions; }); }, 0.35f);
  EXPECT_NEAR(GoneAt(7, 8), 0.3f, 1.5f * kTick);
  EXPECT_NEAR(GoneAt(8, 7), 0.3f, 1.5f * kTick);
  EXPECT_EQ(GoneAt(8, 8), kNever);
  EXPECT_EQ(completions, 1);
}

TEST_F(AbilityWatchTest, AColourBurstOfTwoPiecesStrikesAfterOneAndAHalfSeconds) {
  Play(R"(rainbow R G R Y Y B Y
          spawn default columns=)");
  SetSwap({1, 0}, {0, 0});
  float completedAt = kNever;
  int ticks = 0;
  Watch(
      [&] {
        Abilities().Ability_RainbowNormal(Cell(0, 0),
                                          [&] { completedAt = static_cast<float>(ticks) * kTick; });
      },
      1.6f);
  EXPECT_NEAR(GoneAt(1, 0), 1.5f, 1.5f * kTick);
  EXPECT_NEAR(GoneAt(3, 0), 1.5f, 1.5f * kTick);
  // Watch stepped the board without raising the counter, so it is set to the ticks already spent
  // before the count goes on.
  ticks = Clock::TicksFor(1.6f);
  StepUntil([&] { return ++ticks, completedAt != kNever; });
  EXPECT_NEAR(completedAt, 1.8f, 2 * kTick);
  // Only columns 1 and 3, which held the two reds, have changed to ~.
  EXPECT_TRUE(Shows("% ~ G ~ Y Y B Y"));
}

TEST_F(AbilityWatchTest, AJellyMonsterTakesTheLandingCellWhenItsPieceHasGone) {
  PlayBoard();
  Board& landing = Cell(4, 4);
  const Handle<Item> eaten = landing.m_item;
  int completions = 0;
  Watch(
      [&] {
        Abilities().Ability_JellyMon(landing, 1, [&] {
          ++completions;
          EXPECT_FALSE(landing.IsItemBrusting);
          // At the callback the eaten piece is still in its cell but no longer bursting. GenItem
          // then puts the monster there and leaves the old piece inactive.
          EXPECT_EQ(landing.m_item, eaten);
          landing.GenItem(ItemType::JellyMon, ColorType::RED);
          EXPECT_FALSE(eaten->Object().IsActive());
        });
        EXPECT_TRUE(Match().SpecialEffect);
      },
      0.5f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(Match().SpecialEffect);
}

}  // namespace
