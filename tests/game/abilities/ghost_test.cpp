/*
 * Follows a ghost as it turns plain pieces into bombs, which burst shortly after and complete the
 * ability. The table varies how many plain pieces there are to find, and checks the count, the
 * time of the change and that the board is released. The last test swaps the ghost with a partner
 * and checks when that partner goes.
 */
#include "game/abilities/ability_fixture.h"

namespace {

constexpr float kTick = Clock::kTickSeconds;

struct GhostCase {
  const char* name;
  const char* sketch;  // The ghost stands at the top left.
  int targets;
  // Zero where there is no target; the test then watches for its minimum of 1.2 s.
  float bombsAt;
};

void PrintTo(const GhostCase& test, std::ostream* os) {
  *os << test.name;
}

const GhostCase kGhostCases[] = {
    {"ThreeTargetsAtMost", "ghost R G B Y . .", 3, 1.8f},
    {"TwoWhenTwoAreLeft", "ghost R donut G", 2, 1.6f},
    {"NoneOnABoardOfNoPlainPiece", "ghost donut spiral", 0, 0},
};

class GhostTest : public AbilityWatchTest, public testing::WithParamInterface<GhostCase> {};

TEST_P(GhostTest, TurnsPlainPiecesIntoBombsAfterItsFlights) {
  const GhostCase& test = GetParam();
  Play(std::string(test.sketch) + "\nspawn default columns=");
  int completions = 0;
  // Stops one tick after the change, while the bombs still stand in their cells and can be
  // counted.
  Watch(
      [&] {
        Abilities().Ability_Ghost(
            Cell(0, 0), [&] { ++completions; }, false);
      },
      std::max(test.bombsAt, 1.2f) + kTick);

  int bombs = 0;
  for (int x = 1; x < MatchDefine::MaxX; ++x) {
    if (!Cell(x, 0).Holds(ItemType::Bomb)) continue;
    ++bombs;
    // The plain piece counts as gone when the bomb replaces it, so this is the time of the change
    // and not of the burst.
    EXPECT_NEAR(GoneAt(x, 0), test.bombsAt, 1.5f * kTick) << "column " << x;
  }
  EXPECT_EQ(bombs, test.targets);
  EXPECT_EQ(completions, 0);
  StepSeconds(0.3f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(Match().SpecialEffect);
  EXPECT_EQ(Match().SpecialEffectBurstCount, 0);
}

INSTANTIATE_TEST_SUITE_P(, GhostTest, testing::ValuesIn(kGhostCases),
                         [](const auto& test) { return test.param.name; });

TEST_F(AbilityWatchTest, AGhostBurstsAPlainPartnerAtOnceAndASpecialOneLast) {
  Play("ghost R donut\nR- donut donut\nspawn default columns=");
  SetSwap({1, 0}, {0, 0});
  Watch(
      [&] {
        Abilities().Ability_Ghost(
            Cell(0, 0), [] {}, true);
      },
      0.1f);
  EXPECT_EQ(GoneAt(1, 0), 0);

  // The plain R and G are the two targets, so the timing is that of two flights. The partner R- is
  // special and waits for the bombs: 1.6 + 0.3 = 1.9 s.
  Play("ghost R- R\nG donut donut\nspawn default columns=");
  SetSwap({0, 0}, {1, 0});
  Watch(
      [&] {
        Abilities().Ability_Ghost(
            Cell(0, 0), [] {}, true);
      },
      2);
  // Two bombs appear at 1.6 s, and burst 0.3 s later.
  EXPECT_NEAR(GoneAt(1, 0), 1.9f, 1.5f * kTick);
}

}  // namespace
