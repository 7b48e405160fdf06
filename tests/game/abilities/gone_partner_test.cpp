#include "game/abilities/ability_fixture.h"

namespace {

struct GoneCase {
  const char* name;
  Cells before;
  std::function<void(Action)> fire;
};

void PrintTo(const GoneCase& test, std::ostream* os) {
  *os << test.name;
}

const GoneCase kGoneCases[] = {
    {"AGhostsSpecialPartner",
     {{{4, 4}, "ghost"}, {{5, 4}, "Y-"}},
     [](Action complete) { Abilities().Ability_Ghost(CellAt(4, 4), std::move(complete), true); }},
    {"ARainbowsSpecialPartner",
     {{{4, 4}, "rainbow"}, {{5, 4}, "Y*"}},
     [](Action complete) { Abilities().Ability_RainbowBomb(CellAt(4, 4), std::move(complete)); }},
    {"AButterflysPartner",
     {{{4, 4}, "Yfly"}, {{5, 4}, "Y|"}},
     [](Action complete) { Abilities().Ability_LineYButterfly(std::move(complete)); }},
    {"TheOtherRainbow",
     {{{4, 4}, "rainbow"}, {{5, 4}, "rainbow"}},
     [](Action complete) {
       Abilities().Ability_RainbowRainbow(CellAt(4, 4), std::move(complete));
     }},
};

class GonePartnerTest : public AbilityTest, public testing::WithParamInterface<GoneCase> {};

// As if a blast had taken the partner away.
TEST_P(GonePartnerTest, IsSkippedAndTheAbilityStillEndsOnce) {
  const GoneCase& test = GetParam();
  PlayBoard(test.before);
  SetSwap({4, 4}, {5, 4});
  int completions = 0;
  test.fire([&] { ++completions; });
  StepSeconds(0.2f);
  Cell(5, 4).ItemDestroy();
  Cell(5, 4).IsItemBrusting = false;
  StepSeconds(3);

  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(Match().SpecialEffect);
  EXPECT_EQ(Match().SpecialEffectBurstCount, 0);
  Settle();
}

INSTANTIATE_TEST_SUITE_P(, GonePartnerTest, testing::ValuesIn(kGoneCases),
                         [](const auto& test) { return test.param.name; });

TEST_F(AbilityTest, TheChangeTurnsThePartnersColourIntoLinesButNotThePartner) {
  PlayBoard({{{4, 4}, "rainbow"}, {{5, 4}, "Y|"}});
  SetSwap({5, 4}, {4, 4});
  Abilities().Ability_RainbowLine(Cell(4, 4), [] {});
  StepSeconds(0.45f);
  for (const Board* cell : Match().m_ListBoard) {
    if (cell == &Cell(5, 4) || ColorAt(cell->X, cell->Y) != 'Y') continue;
    ASSERT_TRUE(cell->m_item);
    EXPECT_TRUE(cell->Holds(ItemType::Line_X) || cell->Holds(ItemType::Line_Y))
        << cell->X << "," << cell->Y;
  }
  EXPECT_TRUE(Cell(5, 4).Holds(ItemType::Line_Y));
  StepSeconds(1);
  EXPECT_FALSE(Cell(5, 4).Holds(ItemType::Line_Y));
}

}  // namespace
