#include <fmt/format.h>

#include "game/abilities/ability_fixture.h"

namespace {

constexpr float kTick = Clock::kTickSeconds;

// The cells that a flight has claimed.
std::vector<int> Claimed() {
  std::vector<int> columns;
  for (const Board* cell : MatchManager::Instance->m_ListBoard) {
    if (cell->IsPanelBrusting && cell->IsDropAnim && cell->IsItemBrusting) {
      columns.push_back(cell->Index());
    }
  }
  return columns;
}

struct TargetCase {
  const char* name;
  const char* row;  // The butterfly is at the top left.
  const char* missions;
  std::vector<std::pair<int, PanelType>> layers{};  // Over the pieces, by column.
  std::vector<int> jam{};
  int target;  // The only column that it may choose.
};

void PrintTo(const TargetCase& test, std::ostream* os) {
  *os << test.name;
}

using enum PanelType;
const TargetCase kTargetCases[] = {
    {"AWaferGoalComesBeforeAColourGoal",
     "Bfly R G R",
     "mission Red 5\nmission Wafer",
     {{2, Wafer_floor}},
     {},
     2},
    {"JamUnderTheButterflyGoesWhereJamCanLie",
     "Bfly R G Y R",
     "mission Red 5",
     {},
     {0, 1, 2, 4},
     3},
    {"AColourGoalTakesPlainPiecesOfItsColour", "Bfly Y- R Y G", "mission Yellow 5", {}, {}, 3},
    {"ABottleCageKeepsAPieceFromAGoal",
     "Bfly Y G Y",
     "mission Yellow 5",
     {{1, Bottle_Cage}},
     {},
     3},
    {"WithNoBottleGoalAKeyIsTaken", "Bfly R key G", "mission Donut 5", {}, {}, 2},
    {"ThenALayerThatABurstDestroys", "Bfly R G B", "mission Donut 5", {{2, Ice_Cage}}, {}, 2},
    {"ThenAnyPieceThatCanBurst", "Bfly _ R _", "mission Donut 5", {}, {}, 2},
};

class ButterflyTargetTest : public AbilityWatchTest,
                            public testing::WithParamInterface<TargetCase> {};

// The second row leaves a move, so that the first keeps its colours, and is claimed, so that it
// holds no target.
TEST_P(ButterflyTargetTest, ChoosesByTheOpenMissionsFirst) {
  const TargetCase& test = GetParam();
  Play(fmt::format("{}\nO O P O\nspawn default columns=\n{}", test.row, test.missions));
  for (int x = 0; x < 4; ++x) Cell(x, 1).IsItemBrusting = true;
  // Layers that the stage did not start with leave their goals to be opened by hand.
  for (MissionInfo& goal : Missions().List_MsInfo_PC) goal.count = std::max(goal.count, 1);
  std::vector<Panel*> layers;
  for (const auto& [x, type] : test.layers) {
    Panel& layer = Cell(x, 0).Object().AddComponent<Panel>();
    layer.m_PanelType = type;
    layer.ItemDrop = type != Ice_Cage && type != Bottle_Cage;
    Cell(x, 0).m_listPanel.push_back(&layer);
  }
  for (const int x : test.jam) Cell(x, 0).IsJamBoard = true;

  // A butterfly flies as its piece bursts, so that it is no target itself.
  Cell(0, 0).IsItemBrusting = true;
  Abilities().Ability_Butterfly(Cell(0, 0), ColorType::BLUE, ItemType::None, ColorType::None);
  EXPECT_THAT(Claimed(), testing::ElementsAre(test.target));
  for (const auto& [x, type] : test.layers) Cell(x, 0).m_listPanel.clear();
}

INSTANTIATE_TEST_SUITE_P(, ButterflyTargetTest, testing::ValuesIn(kTargetCases),
                         [](const auto& test) { return test.param.name; });

// The piece's burst would end the claim when it goes, and the board would come to rest while the
// butterfly is still on its way.
TEST_F(AbilityWatchTest, AFoodGoalLeavesACellWhosePieceIsBursting) {
  Play("Bfly food3 R\nO O+ice3 P\nspawn default columns=\nmission MintCake 2");
  Cell(1, 1).IsItemBrusting = true;
  Cell(0, 0).IsItemBrusting = true;
  Abilities().Ability_Butterfly(Cell(0, 0), ColorType::BLUE, ItemType::None, ColorType::None);
  EXPECT_THAT(Claimed(), testing::Not(testing::Contains(Cell(1, 1).Index())));
}

// The pair shows its effect before either piece goes, and neither may fall away meanwhile, or the
// burst would take whatever came into its cell and the piece would stand on, out of place.
TEST_F(AbilityWatchTest, APairWithAButterflyKeepsBothPiecesInPlaceUntilTheyGo) {
  for (const char* partner : {"R|", "Rfly"}) {
    SCOPED_TRACE(partner);
    Play(fmt::format("Gfly {}\nY B\nB Y\nspawn default columns=\nmission Donut 5", partner));
    DragCell({0, 0}, {1, 0});
    StepUntil([] { return !Match().isSwitching; });
    for (const int x : {0, 1}) Cell(x, 1).ItemDestroy();
    StepSeconds(0.5f);
    EXPECT_EQ(Cell(0, 1).m_item, nullptr);
    EXPECT_EQ(Cell(1, 1).m_item, nullptr);
  }
}

struct FlightCase {
  int cells;
  float seconds;
};

class ButterflyFlightTest : public AbilityWatchTest,
                            public testing::WithParamInterface<FlightCase> {};

TEST_P(ButterflyFlightTest, TakesItsTimeWithinBounds) {
  const FlightCase& test = GetParam();
  std::string row = "Bfly";
  for (int x = 1; x < MatchDefine::MaxX; ++x) row += x == test.cells ? " R" : " G";
  Play(row + "\nspawn default columns=\nmission Red 5");
  Cell(0, 0).IsItemBrusting = true;
  Watch(
      [&] {
        Abilities().Ability_Butterfly(Cell(0, 0), ColorType::BLUE, ItemType::None, ColorType::None);
      },
      test.seconds + 0.1f);
  EXPECT_NEAR(GoneAt(test.cells, 0), test.seconds, 1.5f * kTick);
  EXPECT_TRUE(Claimed().empty());
}

// A cell is 0.72 across, and a butterfly flies 3 a second.
INSTANTIATE_TEST_SUITE_P(, ButterflyFlightTest,
                         testing::Values(FlightCase{1, 0.8f}, FlightCase{5, 1.2f},
                                         FlightCase{8, 1.6f}));

TEST_F(AbilityWatchTest, TwoButterfliesSendOutThreeToDifferentCells) {
  PlayBoard({{{4, 4}, "Rfly"}, {{5, 4}, "Gfly"}}, "mission Donut 5");
  SetSwap({4, 4}, {5, 4});
  int completions = 0;
  Abilities().Ability_ButterflyButterfly(ColorType::GREEN, [&] { ++completions; });
  StepSeconds(0.67f);
  EXPECT_EQ(completions, 0);
  EXPECT_THAT(Claimed(), testing::IsEmpty());
  StepSeconds(0.05f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Claimed().size(), 3u);
}

}  // namespace
