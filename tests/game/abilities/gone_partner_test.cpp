/*
 * Covers pairs of special pieces whose partner matters after the swap. The table removes the
 * partner while the pair's effect is running and expects the board to settle with nothing left
 * pending. The last test leaves the partner alone and follows a rainbow as it turns pieces into
 * lines.
 */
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
  // The partner's type is read here, while the piece still exists.
  Cell(4, 4).CombineBrust(Cell(5, 4).m_item->m_ItemType);
  StepSeconds(0.2f);
  Cell(5, 4).ItemDestroy();
  // The bursting mark goes along with the piece, so that the pair finds a plainly empty cell.
  Cell(5, 4).IsItemBrusting = false;
  Settle();

  EXPECT_FALSE(Match().SpecialEffect);
  // A skipped partner must not leave a burst counted as still running.
  EXPECT_EQ(Match().SpecialEffectBurstCount, 0);
}

INSTANTIATE_TEST_SUITE_P(, GonePartnerTest, testing::ValuesIn(kGoneCases),
                         [](const auto& test) { return test.param.name; });

TEST_F(AbilityWatchTest, TheChangeTurnsThePartnersColourIntoLinesButNotThePartner) {
  PlayBoard({{{4, 4}, "rainbow"}, {{5, 4}, "Y|"}});
  SetSwap({5, 4}, {4, 4});
  std::array<ItemType, MatchDefine::CellCount> turnedInto;
  // Cells that never change keep this value, which the check for the other colours relies on.
  turnedInto.fill(ItemType::Normal);
  const Handle<Item> partner = Cell(5, 4).m_item;
  bool isPartnerKept = true;
  Abilities().Ability_RainbowLine(Cell(4, 4), [] {});
  // Looks at every step, because a changed piece bursts before the effect ends and would be missed
  // afterwards.
  StepUntil([&] {
    for (const Board* cell : Match().m_ListBoard) {
      if (cell->m_item && cell->m_item->m_ItemType != ItemType::Normal && !cell->IsItemBrusting) {
        turnedInto[cell->Index()] = cell->m_item->m_ItemType;
      }
    }
    // An empty cell is allowed, since the partner may burst; a different piece is not, and one
    // such step fails the test for good.
    isPartnerKept = isPartnerKept && (!Cell(5, 4).m_item || Cell(5, 4).m_item == partner);
    return !Match().SpecialEffect;
  });

  for (const Board* cell : Match().m_ListBoard) {
    if (cell == &Cell(4, 4) || cell == &Cell(5, 4)) continue;
    const ItemType kind = turnedInto[cell->Index()];
    if (ColorAt(cell->X, cell->Y) == 'Y') {
      EXPECT_TRUE(kind == ItemType::Line_X || kind == ItemType::Line_Y)
          << cell->X << "," << cell->Y;
    } else {
      EXPECT_EQ(kind, ItemType::Normal) << cell->X << "," << cell->Y;
    }
  }
  EXPECT_TRUE(isPartnerKept);
  Settle();
  // Both conditions are needed, as another line piece may have come into the cell by now.
  EXPECT_FALSE(Cell(5, 4).Holds(ItemType::Line_Y) && Cell(5, 4).m_item == partner);
}

}  // namespace
