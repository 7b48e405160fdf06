/*
 * Fills one crowd with lives of known length and checks how much of a burst it keeps.
 */
#include "engine/particles/particle_crowd.h"

#include <gtest/gtest.h>

namespace {

TEST(ParticleCrowdTest, BurstsThinOutAsTheCrowdGrowsAndAreWholeAgainOnceItIsGone) {
  ParticleCrowd crowd;
  EXPECT_EQ(crowd.Kept(2000, 0), ParticleCrowd::kCrowded);
  for (int i = 0; i < 1490; ++i) crowd.Born(2.0);
  const struct {
    int count;
    int kept;
  } cases[] = {{10, 3}, {300, 84}, {1, 1}, {0, 0}};
  for (const auto& [count, kept] : cases) EXPECT_EQ(crowd.Kept(count, 1.0), kept) << count;
  // A life that ends at 2.0 counts at 1.99 but no longer at 2.0.
  EXPECT_EQ(crowd.Living(1.99), 1490);
  EXPECT_EQ(crowd.Kept(10, 2.0), 10);
  EXPECT_EQ(crowd.Living(2.0), 0);
}

}  // namespace
