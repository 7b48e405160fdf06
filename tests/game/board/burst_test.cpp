/*
 * Bursts cells of a small board by hand and checks which pieces and layers are hit, what is
 * scored, and that the cell comes to rest again. Panels defined here go straight into a cell's
 * m_listPanel, so that a test can choose the exact stack. The WalkCase table drives one
 * parameterised test, in which a recording panel in every layer shows where the hit landed.
 */
#include "support/stage_test.h"

namespace {

class BurstTest : public StageTest {
 protected:
  void SetUp() override {
    // No column spawns, so nothing new falls in to change the score or the final board. Cell takes
    // the column first: Cell(3, 1) is the Y, with an R above it.
    Play(R"(R      R G R
            spiral B _ Y
            spawn default columns=)");
  }
};

// A layer that every hit wears down.
class Crust : public Panel {
  void Brust(Board*, BrustComplete Complete) override {
    --Defence;
    Complete(true, *this);
  }
};

TEST_F(BurstTest, APieceAndTheTopLayerUnderItScoreAsOneSum) {
  Board& cell = Cell(3, 1);
  Crust& lower = cell.Object().AddComponent<Crust>();
  Crust& upper = cell.Object().AddComponent<Crust>();
  upper.Defence = 2;
  upper.DestoryScore = 100;
  cell.m_listPanel = {&lower, &upper};
  // Read before the burst, while the cell still has its piece. The lower layer is left out because
  // one hit must not reach it.
  const int sum = cell.m_item->DestoryScore + upper.DestoryScore;

  cell.Brust({.delay = 0.2f});
  // Stops at the first frame with a score, so the piece and the layer must arrive together, not
  // one after the other.
  StepUntil([] { return Match().GameScore > 0; });
  EXPECT_EQ(Match().GameScore, sum);

  Settle();
  EXPECT_EQ(Match().GameScore, sum);
  EXPECT_EQ(upper.Defence, 1);
  EXPECT_EQ(lower.Defence, 1);
  cell.m_listPanel.clear();
}

TEST_F(BurstTest, ANeighbourThatTwoBurstsReachBreaksAndScoresOnce) {
  // The spiral at (0, 1) touches both burst cells but counts once. The doubled red stands for the
  // R at (0, 0) and the B at (1, 1), which score alike.
  const int score = 2 * Cell(0, 0).m_item->DestoryScore + Cell(0, 1).m_item->DestoryScore;
  Cell(0, 0).Brust({});
  Cell(1, 1).Brust({});
  Settle();

  EXPECT_TRUE(Shows(R"(~ ~ G R
                       ~ R _ Y)"));
  EXPECT_EQ(Match().GameScore, score);
}

TEST_F(BurstTest, ACellWhosePieceGoesDuringTheDelayIsReleased) {
  Cell(3, 1).Brust({.delay = 0.2f});
  Cell(3, 1).ItemDestroy();
  Settle();

  // The R from (3, 0) can only land here if the delayed burst has given the cell up.
  EXPECT_EQ(TokenAt(3, 1), "R");
  EXPECT_EQ(Match().GameScore, 0);
}

// Which layer of a stack one hit reaches. Layers are listed bottom first.
struct Layer {
  PanelType type;
  bool canBeHit = true;
  bool hearsNeighbours = true;
  int defence = 1;
};

struct WalkCase {
  const char* name;
  std::vector<Layer> stack;
  bool fromNeighbour;
  bool pieceBreaksNearby;
  int hit;  // The index of the layer hit, or -1.
};

// Remembers the hit, and lets it count for nothing, so that the layer stays.
class Listener : public Panel {
 public:
  void Brust(Board*, BrustComplete Complete) override {
    ++hits;
    Complete(false, *this);
  }
  int hits = 0;
};

using enum PanelType;
const WalkCase kWalkCases[] = {
    {"TheTopLayerAlone", {{Wafer_floor}, {Ice_Cage}}, false, false, 1},
    {"ANeighbourPassesALayerDeafToIt", {{Bread_Block}, {Ice_Cage, true, false}}, true, false, 0},
    {"ItsOwnBurstDoesNot", {{Bread_Block}, {Ice_Cage, true, false}}, false, false, 1},
    {"JamIsPassedOver", {{Wafer_floor}, {Jam}}, false, false, 0},
    {"ALayerThatCannotBeHitEndsTheWalk", {{Wafer_floor}, {Bottle_Cage, false}}, false, false, -1},
    {"ASpentLayerEndsTheWalk", {{Wafer_floor}, {Cake_A, true, true, -1}}, false, false, -1},
    {"APieceThatBreaksNearbyShieldsTheFloors", {{Wafer_floor}}, false, true, -1},
    {"ButNotWhatLiesOverIt", {{Wafer_floor}, {Lolly_Cage}}, false, true, 1},
};

class LayerWalkTest : public BurstTest, public testing::WithParamInterface<WalkCase> {};

TEST_P(LayerWalkTest, OneHitReachesOneLayerAtMost) {
  const WalkCase& test = GetParam();
  Board& cell = Cell(1, 1);
  std::vector<Listener*> layers;
  for (const Layer& layer : test.stack) {
    Listener& panel = cell.Object().AddComponent<Listener>();
    panel.m_PanelType = layer.type;
    panel.PanelBrust = layer.canBeHit;
    panel.ArountBrust = layer.hearsNeighbours;
    panel.Defence = layer.defence;
    layers.push_back(&panel);
    cell.m_listPanel.push_back(&panel);
  }
  const bool breaksNearby = std::exchange(cell.m_item->ArountBrust, test.pieceBreaksNearby);

  // Null stands for the cell's own burst. Only a neighbour's hit passes a layer whose ArountBrust
  // is off, so the same Bread_Block and Ice_Cage stack expects layer 0 from a neighbour and layer
  // 1 without one.
  cell.PanelBrust(test.fromNeighbour ? &Cell(1, 0) : nullptr);
  for (int i = 0; i < std::ssize(layers); ++i) {
    EXPECT_EQ(layers[i]->hits, i == test.hit ? 1 : 0) << "layer " << i;
  }
  // Listener completes inside its Brust call, so the cell must be free again before any frame is
  // stepped.
  EXPECT_TRUE(cell.IsAtRest());
  EXPECT_FALSE(cell.IsPanelBrusting);

  cell.m_item->ArountBrust = breaksNearby;
  cell.m_listPanel.clear();
}

INSTANTIATE_TEST_SUITE_P(, LayerWalkTest, testing::ValuesIn(kWalkCases),
                         [](const auto& test) { return test.param.name; });

}  // namespace
