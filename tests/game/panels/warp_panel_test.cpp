/*
 * Empties the exit of a warp and checks that the piece in the entrance comes out there, still a
 * line piece, while the one above moves into the entrance. Particles at both ends must play during
 * the passage.
 */
#include "game/panels/warp_panel.h"

#include "engine/particles/particle_system.h"
#include "support/stage_test.h"

namespace {

class WarpTest : public StageTest {
 protected:
  void SetUp() override {
    // The right of the board keeps a move open, so that nothing is shuffled.
    Play(R"(R      G R R B P
            B-+in1 Y G B P G
            _      P B P G B
            O+out1 G Y Y O Y
            spawn default columns=)");
  }

  // The first panel of that type decides; with none on the board the answer is false.
  static bool Sparkles(PanelType end) {
    for (Panel* panel : Board::ListWarpPanel) {
      if (panel->m_PanelType == end)
        return panel->Object().GetComponentInChildren<ParticleSystem>()->IsPlaying();
    }
    return false;
  }
};

TEST_F(WarpTest, APieceFallsOutOfTheEntranceAndInAtTheExitAsItWas) {
  EXPECT_FALSE(Sparkles(PanelType::Warp_In));
  Cell(0, 3).Brust({});
  // Both ends must sparkle at the same moment, which can only be seen before the stage settles.
  StepUntil([] { return Sparkles(PanelType::Warp_In) && Sparkles(PanelType::Warp_Out); });
  Settle();

  EXPECT_TRUE(Shows(R"(~ G
                       R Y
                       _ P
                       B- G)"));
}

}  // namespace
