/*
 * Runs the panels that wear down by hit points through one routine: lay the layer, hit it a number
 * of times, then compare the cell, the mission count and the picture. HitCase covers cages, bread,
 * ice cream and wafers, hit from their own cell or from beside. DeepestLayer starts each layer at
 * its highest count and checks that no two hit points share a picture. Both rest on one rule: a
 * layer with Defence n shows List_Sprite[n - 1]. A separate test puts a bottle cage over bread and
 * expects the bread to stay whole.
 */
#include <set>

#include <fmt/core.h>

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/panels/bottle_cage_panel.h"
#include "game/panels/bread_panel.h"
#include "support/stage_test.h"

namespace {

// The layer under test lies on the top left cell, beside a green piece at (1, 0). The row below
// holds a move, so that the stage plays on.
struct HitCase {
  const char* name;
  // Only the start of the top row; the test appends the rest of the stage. A digit after a layer's
  // word is its hit points, and no digit means one.
  const char* board;
  const char* mission;
  MissionKind kind;
  // Decides the origin handed to PanelBrust: (1, 0) when true, null for the cell itself when
  // false.
  bool fromNeighbour;
  int hits;
  const char* after;
  // How far the mission count must fall, which is less than hits when the layer ignores them: an
  // ice cage hit once from beside counts 0.
  int counted;
};

// With a cage over a wafer, the one hit is spent on the cage: the ice goes and the wafer keeps its
// point.
const HitCase kCases[] = {
    {"AnIceCageLosesABar", "R+ice2 G", "IceCage", MissionKind::IceCage, false, 1, "R+ice G", 1},
    {"AnIceCageFreesItsPieceAtTheLast", "R+ice2 G", "IceCage", MissionKind::IceCage, false, 2,
     "R G", 2},
    {"AnIceCageDoesNotHearItsNeighbours", "R+ice2 G", "IceCage", MissionKind::IceCage, true, 1,
     "R+ice2 G", 0},
    {"ALollyCageBreaksFromBeside", "R+lolly3 G", "LollyCage", MissionKind::LollyCage, true, 2,
     "R+lolly G", 2},
    {"BreadCrumblesASliceAHit", "bread5 G", "Bread", MissionKind::Bread, true, 2, "bread3 G", 2},
    {"BreadLeavesAnEmptyCell", "bread2 G", "Bread", MissionKind::Bread, true, 2, "~ G", 2},
    {"IceCreamMeltsAScoopAHit", "cream3 G", "IceCream", MissionKind::IceCream, true, 2, "cream G",
     2},
    {"IceCreamLeavesAnEmptyCell", "cream G", "IceCream", MissionKind::IceCream, false, 1, "~ G", 1},
    {"AWaferWearsDown", "R+wafer3 G", "Wafer", MissionKind::Wafer, false, 2, "R+wafer G", 2},
    {"AWaferUnderACageWaitsForTheCage", "R+wafer+ice G", "IceCage", MissionKind::IceCage, false, 1,
     "R+wafer G", 1},
};

class HitLayerTest : public StageTest, public testing::WithParamInterface<HitCase> {};

TEST_P(HitLayerTest, EachCountedHitTakesOnePointAndCountsOnce) {
  const HitCase& test = GetParam();
  // A goal of 20 is well above the two hits that a case makes at most, so the mission is not
  // completed midway.
  Play(fmt::format("{} P O\nY Y B Y\nspawn default columns=\nmission {} 20", test.board,
                   test.mission));
  const int before = Missions().GetMissionLeftCnt(test.kind);

  for (int i = 0; i < test.hits; ++i) {
    Cell(0, 0).PanelBrust(test.fromNeighbour ? &Cell(1, 0) : nullptr);
    Settle();
  }

  EXPECT_TRUE(Shows(test.after));
  EXPECT_EQ(before - Missions().GetMissionLeftCnt(test.kind), test.counted);
  // Checks whatever layers are left; the loop has nothing to do where the last hit removed them.
  // For example, bread5 after two hits has Defence 3 and must show List_Sprite[2].
  for (const Panel* layer : Cell(0, 0).m_listPanel) {
    ASSERT_TRUE(layer->m_SpriteRender);
    EXPECT_EQ(layer->m_SpriteRender->sprite, layer->List_Sprite[layer->Defence - 1]);
  }
}

INSTANTIATE_TEST_SUITE_P(, HitLayerTest, testing::ValuesIn(kCases),
                         [](const auto& test) { return test.param.name; });

class BreadTest : public StageTest {};

TEST_F(BreadTest, ABottleCageOnTheCellKeepsItWhole) {
  Play("bread2 G P O\nY Y B Y\nspawn default columns=\nmission Bread 20");
  Board& cell = Cell(0, 0);
  BottleCagePanel& bottle = cell.Object().AddComponent<BottleCagePanel>();
  // The cage is added as a bare component, so its type is set by hand before it goes into the
  // cell's list.
  bottle.m_PanelType = PanelType::Bottle_Cage;
  cell.m_listPanel.insert(cell.m_listPanel.begin(), &bottle);

  // The bread is called directly, not through the cell, so it is the bread's own answer that is
  // tested.
  cell.GetPanel<BreadPanel>()->Brust(nullptr, [](bool counted, Panel&) { EXPECT_FALSE(counted); });

  EXPECT_EQ(cell.GetPanel<BreadPanel>()->Defence, 2);
  // The list entry was put in by hand, so it is taken out by hand before the stage is torn down.
  cell.m_listPanel.erase(cell.m_listPanel.begin());
}

// Every hit point that the stages give a layer has a picture of its own, so that the count shows:
// each layer here starts at the most hit points that any stage gives it.
struct DeepestLayer {
  const char* name;
  const char* cell;
  PanelType type;
  int hits;
};

const DeepestLayer kDeepestLayers[] = {
    {"IceCage", "R+ice3", PanelType::Ice_Cage, 3},
    {"LollyCage", "R+lolly3", PanelType::Lolly_Cage, 3},
    {"Jar", "R+bottle4", PanelType::Bottle_Cage, 4},
    {"Wafer", "R+wafer3", PanelType::Wafer_floor, 3},
    {"Bread", "bread5", PanelType::Bread_Block, 5},
    {"IceCream", "cream5", PanelType::IceCream_Block, 5},
    {"Tree", "tree5", PanelType::S_Tree, 5},
};

class DeepestLayerTest : public StageTest, public testing::WithParamInterface<DeepestLayer> {};

TEST_P(DeepestLayerTest, ShowsEachHitPointAPictureOfItsOwn) {
  const DeepestLayer& test = GetParam();
  Play(fmt::format("{} G P O\nY Y B Y\nspawn default columns=", test.cell));
  const Panel* layer = Cell(0, 0).GetPanel(test.type);
  // Stops here on a missing layer or renderer, since the lines below dereference both.
  ASSERT_TRUE(layer && layer->m_SpriteRender);
  ASSERT_EQ(layer->Defence, test.hits);

  // The list may hold more pictures than hit points; only the first ones, up to hits, are
  // compared.
  ASSERT_GE(std::ssize(layer->List_Sprite), test.hits);
  EXPECT_EQ(layer->m_SpriteRender->sprite, layer->List_Sprite[test.hits - 1]);
  // A set drops repeated pointers, so bread5 passes only if its first five entries are five
  // different sprites.
  const std::set<const Sprite*> pictures(layer->List_Sprite.begin(),
                                         layer->List_Sprite.begin() + test.hits);
  EXPECT_EQ(std::ssize(pictures), test.hits);
}

INSTANTIATE_TEST_SUITE_P(, DeepestLayerTest, testing::ValuesIn(kDeepestLayers),
                         [](const auto& test) { return test.param.name; });

}  // namespace
