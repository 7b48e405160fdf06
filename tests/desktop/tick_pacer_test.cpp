/*
 * Feeds made-up times to the pacer and counts the ticks it hands out, both over uneven frames and
 * after a stall.
 */
#include "host/desktop/tick_pacer.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

TEST(TickPacerTest, KeepsSixtyTicksASecondAndLetsALongStallGo) {
  TickPacer::Time now;
  TickPacer pacer(now);
  int ticks = 0;
  for (int i = 0; i < 100; ++i) {
    // Each round of 100 ms brings 6 ticks, 4 of them in the 70 ms frame and 2 in the 27 ms one.
    // The extra tick is due at the very start.
    for (const auto frame : {3ms, 70ms, 27ms}) ticks += pacer.TakeDueTicks(now += frame);
  }
  EXPECT_EQ(ticks, 1 + 10 * 60);

  EXPECT_EQ(pacer.TakeDueTicks(now += 1h), TickPacer::kMaxTicksPerFrame);
  // The rest of the hour is dropped, not owed to later frames.
  EXPECT_EQ(pacer.TakeDueTicks(now), 0);
  EXPECT_EQ(pacer.TakeDueTicks(pacer.TimeOfTicks(1) - 1ns), 0);
  EXPECT_EQ(pacer.TakeDueTicks(pacer.TimeOfTicks(2)), 2);
}

}  // namespace
