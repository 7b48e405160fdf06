/*
 * Plays boards written as text sketches and checks where pieces end up once cells are emptied.
 * Each DropCase makes one match by a drag and compares the settled board with a second sketch. A
 * seeded random test then mixes cells and directions to show that no such board keeps moving for
 * ever, and a last test follows the gravity arrows around a loop. The sketches' drops section
 * gives each cell the direction in which pieces enter it, not the one in which they leave.
 */
#include <fmt/core.h>

#include "game/board/gravity_displayer.h"
#include "sketch/sketch.h"
#include "support/stage_test.h"

namespace {

// Each board has a row "R R G R". Its last red is dragged left, which empties three cells.
struct DropCase {
  const char* name;
  Vec2i lastRed;
  const char* before;
  const char* after;
};

// In the results "." is a newly spawned piece, "~" an empty cell and "_" a hole. In
// FromWhicheverSideHasAPiece the cell (1, 1) is marked "v>": a block lies above it, so it takes
// the Y from its left, though the Y's own cell is marked "v". In TheKindsInTheirOrder the sketch
// lists Mystery first, yet spiral, donut and time bomb come first and fill all three cells, so the
// order of the sketch does not decide.
const DropCase kCases[] = {
    {"DownTheColumn",
     {3, 2},
     R"(Y G B Y
        G B Y B
        R R G R)",
     R"(. . . Y
        Y G B B
        G B Y G)"},
    {"OverAHole",
     {3, 2},
     R"(Y G B Y
        _ _ Y B
        R R G R
        spawn default columns=)",
     R"(~ ~ ~ Y
        _ _ B B
        Y G Y G)"},
    {"RoundABendInAHole",
     {4, 1},
     R"(Y     _
        block R R G R
        spawn default columns=
        drops
        v >)",
     R"(~     _
        block Y ~ ~ G)"},
    {"InFromTheSideOnceTheColumnThereIsFull",
     {3, 1},
     R"(block block Y
        R     R     G R)",
     R"(block block .
        ~     .     Y G)"},
    {"Sideways",
     {5, 0},
     R"(Y B R R G R
        spawn default columns=
        drops
        > > > > > >)",
     "~ ~ ~ Y B G"},
    {"Upwards",
     {3, 0},
     R"(R R G R
        Y G B Y
        ^ ^ ^ ^
        drops
        ^ ^ ^ ^
        ^ ^ ^ ^)",
     R"(Y G B G
        . . . Y)"},
    {"FromWhicheverSideHasAPiece",
     {4, 1},
     R"(_ block block block
        Y R     R     G     R
        spawn default columns=
        drops
        v v  v v
        v v> > >)",
     R"(_ block block block
        ~ ~     ~     Y     G)"},
    {"OnlyOnSpawnLines",
     {3, 0},
     R"(R R G R
        spawn default columns=02)",
     ". ~ . G"},
    {"FromASpawnPointAboveOrBesideAHole",
     {3, 2},
     R"(block block block
        block _     ^
        R     R     G     R)",
     R"(block block block
        block _     ^
        ~     .     .     G)"},
    {"FromCreatorsWhateverTheSpawnLines",
     {3, 1},
     R"(makeST makeST makeST
        R      R      G      R
        spawn default columns=
        spawn Spiral max=1 columns=
        spawn TimeBomb max=1 columns=
        TimeBomb_FirstCount 9)",
     R"(makeST makeST makeST
        spiral .time  .      G)"},
    {"TheKindsInTheirOrder",
     {3, 0},
     R"(R R G R
        spawn Mystery max=1
        spawn TimeBomb max=1
        spawn Donut max=1
        spawn Spiral max=1
        TimeBomb_FirstCount 9)",
     "spiral donut .time G"},
    {"OnceRoundACircle",
     {3, 1},
     R"(Y B
        R R G R
        drops
        ^! >
        <  v)",
     R"(Y B
        ~ ~ ~ G)"},
    {"OnceToAndFro",
     {4, 0},
     R"(Y R R G R
        drops
        <! >!)",
     "Y ~ ~ ~ G"},
};

class DropCaseTest : public StageTest, public testing::WithParamInterface<DropCase> {};

TEST_P(DropCaseTest, PiecesCome) {
  const DropCase& test = GetParam();
  // New pieces match none of those that are drawn.
  Play(fmt::format("colors PO\n{}", test.before));
  // Dragging the last red left turns "R R G R" into "R R R G". The three reds burst, and the G
  // stays where the red was, which is why every result has a G there.
  Swap(test.lastRed, test.lastRed - Vec2i(1, 0));

  EXPECT_TRUE(Shows(test.after));
  for (const Board* cell : Match().m_ListBoard) {
    if (!cell->m_item) continue;
    // Cell and piece point at each other, so a move that updated only one side would fail here, as
    // would a piece that stopped short of its cell.
    EXPECT_EQ(cell->m_item->m_Board, cell);
    EXPECT_LT(glm::distance(cell->m_item->Object().Position(), cell->GetBoardPos()), 1e-4f);
  }
}

INSTANTIATE_TEST_SUITE_P(, DropCaseTest, testing::ValuesIn(kCases),
                         [](const auto& test) { return test.param.name; });

using DropTest = StageTest;

std::string RandomGrid(Random& random, const std::vector<std::string>& words) {
  std::string grid;
  // Counting from 1 puts the line break after the last word of a row: i % MaxX is 0 at MaxX, twice
  // MaxX and so on.
  for (int i = 1; i <= MatchDefine::CellCount; ++i) {
    grid += random.Pick(words) + (i % MatchDefine::MaxX == 0 ? '\n' : ' ');
  }
  return grid;
}

TEST_F(DropTest, EveryTangleOfDirectionsComesToRest) {
  // Repeated words are weights: with 4 of 13 entries, "." is four times as frequent as "block".
  const std::vector<std::string> cells = {".", ".", ".", ".", "~",     "~",    "~",
                                          "?", "_", "_", "^", "block", "makeS"};
  std::vector<std::string> drops = {"v", "v", "^", "<", ">", "v>", "<>", "^v<>"};
  Random random(1);
  for (int round = 0; round < 60; ++round) {
    // The first 30 boards use only directions without "!". After that, 4 of the 12 words carry it.
    if (round == 30) drops.insert(drops.end(), {"v!", "^!", "<!", ">!"});
    std::string sketch = RandomGrid(random, cells);
    sketch += "drops\n" + RandomGrid(random, drops);
    StartStage(SketchStage(sketch));
    // The fixed seed repeats the same boards in every run, and the printed sketch lets a failing
    // one be played alone.
    ASSERT_TRUE(TryStepUntil(IsStageAtRest)) << sketch;
  }
}

// The loop runs (0, 1), (1, 1), (1, 2), (0, 2) and, by the "^" in "v^", back up to (0, 1). Cell
// (0, 2) is the last before it closes, so its arrow shows whether the chain ends there.
TEST_F(DropTest, TheArrowsStopWhereTheirWayRunsInACircle) {
  Play(R"(R R G R
          Y B
          B Y
          drops
          v  v
          v^ >
          <  v)");
  const SceneObject& lastPicture = *Cell(0, 2).Object().Find("Arrow");
  EXPECT_FALSE(lastPicture.IsActiveSelf()) << "an arrow that shows nothing is switched off";
  Match().ShowGravity();
  const GravityDisplayer& lastArrow = *Cell(0, 2).m_GravityDisplayer;

  StepSeconds(0.7f);
  EXPECT_TRUE(lastArrow.IsBusy());
  EXPECT_TRUE(lastPicture.IsActiveSelf());
  EXPECT_FALSE(GravityDisplayer::UseDefaultGravity);
  StepSeconds(2);
  EXPECT_FALSE(lastArrow.IsBusy());
  EXPECT_FALSE(lastPicture.IsActiveSelf());
}

}  // namespace
