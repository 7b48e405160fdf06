/*
 * Makes one match on each board and checks whether the ice cream spreads from the top left, onto
 * which neighbour and with how many hit points. The match lies away from the ice cream, except
 * where the case is about hitting it. Besides the picture, the tests compare the mission's
 * remaining number and the static count of blocks, both of which have to follow the spread.
 */
#include "game/steps/ice_cream_step.h"

#include "engine/animation/skeleton.h"
#include "game/panels/ice_cream_panel.h"
#include "support/stage_test.h"

namespace {

// Each board has one move, on the right of its top row; the ice cream stands at the top left. A
// block with no neighbours keeps a stage with only a source from being won at once.
struct SpreadCase {
  const char* name;
  const char* board;
  Vec2i from, to;
  const char* after;
  // Counted in hit points, not blocks: a cream2 that spreads as another cream2 adds 2, a source
  // adds a block of 1, and a hit that turns cream2 into cream gives -1.
  int goalChange;
};

const SpreadCase kCases[] = {
    {"OntoItsOnlyPlainNeighbourWithItsHitPoints",
     "cream2 B P O G G Y\n_ O Y P O P G",
     {6, 0},
     {6, 1},
     "cream2 cream2 P O ~ ~ ~",
     2},
    {"NotAfterAMoveThatHitIt", "cream2 G G Y\nB O P G", {3, 0}, {3, 1}, "cream ~ ~ ~\nB O P Y", -1},
    {"NeitherOntoASpecialNorACagedPiece",
     "cream2 R- P O G G Y\nG+ice O Y P O P G",
     {6, 0},
     {6, 1},
     "cream2 R- P O ~ ~ ~\nG+ice O Y P O P Y",
     0},
    // Neither layer can leave its cell.
    {"NeitherOntoJamNorAMagicColourCell",
     "cream2 B+jam P O G G Y\nG+magic O Y P O P G",
     {6, 0},
     {6, 1},
     "cream2 B+jam P O ~ ~ ~\n% O Y P O P Y",
     0},
    {"NotBeforeTheStageInterval",
     "cream2 B P O G G Y\n_ O Y P O P G\nIceCream_Interval 2",
     {6, 0},
     {6, 1},
     "cream2 B P O ~ ~ ~",
     0},
    {"FromASourceAsABlockOfOne",
     "creamer B P O G G Y\n_ O Y P O P G\n_ _ _ _ _ _ _ _ cream2",
     {6, 0},
     {6, 1},
     "creamer cream P O ~ ~ ~",
     1},
};

class IceCreamSpreadTest : public StageTest, public testing::WithParamInterface<SpreadCase> {
 protected:
  // Counted afresh from the cells, as a check on the static count that the panels keep themselves.
  static int BlocksOnBoard() {
    int blocks = 0;
    for (const Board* cell : Match().m_ListBoard) {
      blocks += static_cast<int>(
          std::ranges::count(cell->m_listPanel, PanelType::IceCream_Block, &Panel::m_PanelType));
    }
    return blocks;
  }
};

TEST_P(IceCreamSpreadTest, AfterAMove) {
  const SpreadCase& test = GetParam();
  Play(std::string(test.board) + "\nspawn default columns=\nmission IceCream");
  // The mission is given no number of its own, so the change over the move is measured and not a
  // fixed total.
  const int before = Missions().GetMissionLeftCnt(MissionKind::IceCream);

  Swap(test.from, test.to);

  EXPECT_TRUE(Shows(test.after));
  EXPECT_EQ(Missions().GetMissionLeftCnt(MissionKind::IceCream) - before, test.goalChange);
  EXPECT_EQ(IceCreamPanel::m_Count, BlocksOnBoard());
}

INSTANTIATE_TEST_SUITE_P(, IceCreamSpreadTest, testing::ValuesIn(kCases),
                         [](const auto& test) { return test.param.name; });

using IceCreamStepTest = StageTest;

TEST_F(IceCreamStepTest, ASourcePumpsAsItSpreads) {
  Play("creamer B P O G G Y\n_ O Y P O P G\nspawn default columns=");
  const auto* source = Cell(0, 0).GetPanel<IceCreamCreatorPanel>();
  ASSERT_TRUE(source && source->m_skeletonAnimation);
  // Nothing plays while the source rests, so the animation found after the move was started by the
  // spreading.
  EXPECT_EQ(source->m_skeletonAnimation->Current(0), nullptr);

  Swap({6, 0}, {6, 1});

  ASSERT_NE(source->m_skeletonAnimation->Current(0), nullptr);
  EXPECT_EQ(source->m_skeletonAnimation->Current(0)->name, "play2");
}

TEST_F(IceCreamStepTest, ABlockHitInTheLastStageDoesNotHoldTheNextOneBack) {
  Play("cream2 B P O G G Y\n_ O Y P O P G\nspawn default columns=");
  // The flag is static and outlives the stage. The second Play has to clear it, or the move below
  // would pass for one that hit the ice cream, and nothing would spread.
  IceCreamPanel::m_IceCreamBrust = true;
  Play("cream2 B P O G G Y\n_ O Y P O P G\nspawn default columns=");

  Swap({6, 0}, {6, 1});

  EXPECT_TRUE(Shows("cream2 cream2"));
}

}  // namespace
