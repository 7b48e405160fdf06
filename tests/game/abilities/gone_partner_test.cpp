#include "game/abilities/ability_fixture.h"

namespace {

struct GoneCase {
  const char* name;
  Cells before;  // The piece on 4,4 accepts the one on 5,4.
};

void PrintTo(const GoneCase& test, std::ostream* os) {
  *os << test.name;
}

const GoneCase kGoneCases[] = {
    {"AGhostsSpecialPartner", {{{4, 4}, "ghost"}, {{5, 4}, "Y-"}}},
    {"ARainbowsSpecialPartner", {{{4, 4}, "rainbow"}, {{5, 4}, "Y*"}}},
    {"AButterflysPartner", {{{4, 4}, "Y|"}, {{5, 4}, "Yfly"}}},
    {"TheOtherRainbow", {{{4, 4}, "rainbow"}, {{5, 4}, "rainbow"}}},
};

class GonePartnerTest : public AbilityWatchTest, public testing::WithParamInterface<GoneCase> {};

// As if a blast had taken the partner away while the pair was under way.
TEST_P(GonePartnerTest, IsSkippedAndTheBoardComesToRest) {
  const GoneCase& test = GetParam();
  PlayBoard(test.before);
  SetSwap({5, 4}, {4, 4});
  Cell(4, 4).CombineBrust(Cell(5, 4).m_item->m_ItemType);
  StepSeconds(0.2f);
  Cell(5, 4).ItemDestroy();
  Cell(5, 4).IsItemBrusting = false;
  Settle();

  EXPECT_FALSE(Match().SpecialEffect);
  EXPECT_EQ(Match().SpecialEffectBurstCount, 0);
}

INSTANTIATE_TEST_SUITE_P(, GonePartnerTest, testing::ValuesIn(kGoneCases),
                         [](const auto& test) { return test.param.name; });

TEST_F(AbilityWatchTest, TheChangeTurnsThePartnersColourIntoLinesButNotThePartner) {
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
