/*
 * Draws conveyor belts with simulated pointer events and checks the cells that result. A drag
 * gives every cell on its path a type, an entry side and an exit side, and BeltLookOf turns these
 * into bend, flip, rotation and end marker. The wheel then turns the free side of an end cell.
 * Finished belts are also formatted and parsed again, because a belt that looks right must also be
 * one that the stage parser accepts. Cells are numbered row by row, nine to a row, so 19 lies
 * directly below 10.
 */
#include "editor_fixture.h"
#include "game/editor/belt_look.h"

namespace {

using enum ConveyerBeltDir;
constexpr auto First = ConveyerBeltType::Start, Mid = ConveyerBeltType::Mid,
               End = ConveyerBeltType::End;

// A position that only says which way the drag went.
Vec2 Spot(int cell) {
  return {static_cast<float>(cell % MatchDefine::MaxX) * 10, 0};
}

// Replays a drag in the order the grid needs: select the belt entry, press on the first cell,
// enter each further cell, release. The release goes to the cell that was pressed, while its
// position is that of the last cell. A path of one cell enters nothing and is a plain click.
void DrawBelt(EditorGrid& grid, const std::vector<int>& path) {
  grid.SelectComp(&PanelEntry(PanelType::ConveyerBelt, 1));
  EBoard& first = *grid.GetEBoard(path.front());
  first.EventPointerDown(MouseButton::Left, Spot(path.front()));
  for (size_t i = 1; i < path.size(); ++i) grid.GetEBoard(path[i])->EventPointerEnter();
  first.EventPointerUp(Spot(path.back()));
}

struct BeltCell {
  int cell;
  ConveyerBeltType type;
  ConveyerBeltDir in, out;
  bool isBend, isFlipped;
  float rotationZ;
  // Empty for a Mid, since only the two ends of a belt carry a marker.
  std::optional<Vec2> marker;
};

TEST_F(EditorTest, ADragBecomesABeltThatIsDrawnByItsSides) {
  struct Case {
    std::vector<int> path;
    std::vector<BeltCell> cells;
  };
  const Vec2 left{10, -40}, right{70, -40};
  const Case cases[] = {
      {{10, 11, 12},
       {{10, First, Left, Right, false, false, 0, left},
        {11, Mid, Left, Right, false, false, 0, {}},
        {12, End, Left, Right, false, false, 0, right}}},
      {{12, 11, 10},
       {{12, First, Right, Left, false, false, -180, right},
        {10, End, Right, Left, false, false, -180, left}}},
      {{10, 19, 20},
       {{10, First, Left, Bottom, true, false, 0, left},
        {19, Mid, Top, Right, true, true, 90, {}},
        {20, End, Left, Right, false, false, 0, right}}},
  };
  EditorGrid& grid = OpenEditor(90);
  for (const Case& test : cases) {
    // The paths share cell 10, so each case needs an empty stage.
    grid.NewStage();
    DrawBelt(grid, test.path);
    for (const BeltCell& expected : test.cells) {
      const ConveyerBeltInfo& belt = grid.m_ListEBoard[expected.cell].m_ConveyerBeltInfo;
      SCOPED_TRACE(expected.cell);
      EXPECT_EQ(belt.Type, expected.type);
      EXPECT_EQ(belt.Dir_In, expected.in);
      EXPECT_EQ(belt.Dir_Out, expected.out);
      // Every cell of a belt carries the index of the cell where the drag began, 12 for the path
      // 12, 11, 10.
      EXPECT_EQ(belt.WaropIndex, test.path.front());
      const BeltLook look = BeltLookOf(belt);
      EXPECT_EQ(look.isBend, expected.isBend);
      EXPECT_EQ(look.isFlipped, expected.isFlipped);
      EXPECT_FLOAT_EQ(look.rotationZ, expected.rotationZ);
      EXPECT_EQ(look.markerPosition, expected.marker);
      if (look.markerPosition) {
        EXPECT_EQ(look.markerRotationZ, 90);
      }
    }
  }
  // What is written is a belt that the game takes.
  EXPECT_NO_THROW(ParseStage(FormatStage(grid.RecordToWrite()), "drawn"));
}

TEST_F(EditorTest, TheWheelTurnsAFreeEndAndClosesTheLoopOnceBothEndsFaceEachOther) {
  EditorGrid& grid = OpenEditor(90);
  grid.NewStage();
  // The path runs around a two by two square, so the ends 10 and 19 are vertical neighbours and
  // can be joined.
  DrawBelt(grid, {10, 11, 20, 19});
  // These are references into the grid's cells, so the checks below see each turn of the wheel
  // without fetching the cells again.
  const auto& start = grid.m_ListEBoard[10].m_ConveyerBeltInfo;
  const auto& end = grid.m_ListEBoard[19].m_ConveyerBeltInfo;
  ASSERT_EQ(start.Type, First);
  ASSERT_EQ(end.Type, End);

  grid.GetEBoard(11)->ReadWheel(1);  // A Mid is left alone.
  EXPECT_EQ(grid.m_ListEBoard[11].m_ConveyerBeltInfo.Dir_Out, Bottom);
  // One turn up takes the entry side from Left to Bottom, towards cell 19. The belt stays open,
  // because the End does not face back yet.
  grid.GetEBoard(10)->ReadWheel(1);
  EXPECT_EQ(start.Dir_In, Bottom);
  EXPECT_EQ(start.Type, First);
  grid.GetEBoard(19)->ReadWheel(-1);
  EXPECT_EQ(end.Dir_Out, Bottom);
  grid.GetEBoard(19)->ReadWheel(
      -1);  // Down from Bottom is Left; three turns up bring it round to the Start.
  EXPECT_EQ(end.Dir_Out, Left);
  grid.GetEBoard(19)->ReadWheel(1);
  grid.GetEBoard(19)->ReadWheel(1);
  grid.GetEBoard(19)->ReadWheel(1);
  // The exit of 19 now points up at 10, whose entry points down at 19. With both sides matched the
  // loop has no ends left, so both cells become Mid and lose their markers.
  EXPECT_EQ(end.Dir_Out, Top);
  EXPECT_EQ(start.Type, Mid);
  EXPECT_EQ(end.Type, Mid);
  EXPECT_FALSE(grid.m_ListEBoard[10].m_ShowEndMarker);
  EXPECT_FALSE(grid.m_ListEBoard[19].m_ShowEndMarker);
  EXPECT_NO_THROW(ParseStage(FormatStage(grid.RecordToWrite()), "loop"));
}

TEST_F(EditorTest, APressOnOneCellPlacesTheLayerAndMakesNoBelt) {
  EditorGrid& grid = OpenEditor(90);
  grid.NewStage();
  DrawBelt(grid, {40});
  EXPECT_TRUE(grid.m_ListEBoard[40].HasLayer(PanelType::ConveyerBelt));
  // A real belt begun here would carry 40.
  EXPECT_EQ(grid.m_ListEBoard[40].m_ConveyerBeltInfo.WaropIndex, 0);
  EXPECT_TRUE(grid.List_EBoard.empty());
}

}  // namespace
