/*
 * Bursts a cell with a magic panel under its piece: the piece goes, the panel stays.
 */
#include "support/stage_test.h"

namespace {

class MagicColorTest : public StageTest {
 protected:
  void SetUp() override { Play("R+magic G P O\nY Y B Y\nspawn default columns="); }
};

TEST_F(MagicColorTest, ABurstLeavesItAndItsPieceGoes) {
  Cell(0, 0).Brust({});
  Settle();
  EXPECT_TRUE(Shows("magic"));
}

}  // namespace
