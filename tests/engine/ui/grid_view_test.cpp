/*
 * Scrolls grids of numbered buttons with a finger, the wheel or `ScrollToItem`, and checks which
 * items are shown, where they stand and which clicks get through. `AddGrid` gives the grid a
 * provider that names each item and makes its button add its index to `clicked`. The view is 640
 * by 1136 with y upwards, so two columns of 200 have their centres at x = 220 and 420.
 */
#include "engine/ui/grid_view.h"

#include <fmt/core.h>

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "support/canvas_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Full-screen grids of buttons, two to a row, each named after its index.
class GridViewTest : public CanvasTest {
 protected:
  GridViewTest() { AddTemplate("Cell", R"({"RectTransform": {"size": 180}, "Button": {}})"); }

  GridView& AddGrid(int count, bool fromBottom = false) {
    // fmt needs doubled braces for the literal ones, and prints the bool as true or false, which
    // is valid JSON.
    SceneObject& object = BuildOnCanvas(fmt::format(
        R"({{"GridView": {{"item": "Cell", "itemSize": 200, "columns": 2, "fromBottom": {}}},
             "RectTransform": {{"anchorMin": 0, "anchorMax": 1}}}})",
        fromBottom));
    GridView& grid = *object.GetComponent<GridView>();
    grid.SetItems(count, [this](GridView& view, int index, int, int) {
      SceneObject& item = view.NewItem();
      item.SetName(std::to_string(index));
      Signal<>& onClick = item.GetComponent<Button>()->onClick;
      // `NewItem` may hand back an object that served another index. Without this, its button
      // would report the old index as well as the new one.
      onClick.Clear();
      onClick.Connect(item, [this, index] { clicked.push_back(index); });
      return &item;
    });
    return grid;
  }

  std::vector<int> clicked;
};

TEST_F(GridViewTest, ShowsTheRightItemsAllTheWayWithAFewObjects) {
  GridView& grid = AddGrid(301);
  for (int index = 0; index <= 300; ++index) {
    grid.ScrollToItem(index);
    ASSERT_TRUE(grid.ShownItem(index));
    EXPECT_EQ(grid.ShownItem(index)->Name(), std::to_string(index));
  }
  EXPECT_FALSE(grid.ShownItem(0));
  EXPECT_FALSE(grid.ShownItem(301));
  // Item 300 is alone in the last row, which rests on the lower edge with its centre 100 above it.
  EXPECT_THAT(Finger::ScreenPointOf(*grid.ShownItem(300)), IsNear(Vec2(220, 100)));
  // 1136 / 200 is 5.68 rows, so at most seven rows are partly in view, which makes 14 buttons.
  EXPECT_LE(grid.Object().GetComponentsInChildren<Button>().size(), 14u);
}

TEST_F(GridViewTest, FromTheBottomAnItemStaysAtTheStartThroughAResize) {
  GridView& grid = AddGrid(300, /*fromBottom=*/true);
  grid.ScrollToItem(21);
  // Item 21 is in row 10, now at the lower edge. Rows 10 to 15 fit, which are items 20 to 31; at a
  // height of 1500, row 17 with item 35 comes in too.
  EXPECT_FALSE(grid.ShownItem(19));
  EXPECT_FALSE(grid.ShownItem(32));

  host.screenSize = {640, 1500};
  Step();
  EXPECT_TRUE(grid.ShownItem(35));
  finger.Tap(Vec2(420, 100));
  finger.Tap(Vec2(220, 300));
  EXPECT_THAT(clicked, ElementsAre(21, 22));
}

TEST_F(GridViewTest, ARefreshKeepsEachItemAndWhatItIsDoing) {
  GridView& grid = AddGrid(300);
  SceneObject* item = grid.ShownItem(3);
  bool wasCalled = false;
  // A pending call on the button shows whether the refresh kept the object going.
  item->GetComponent<Button>()->CallAfter(0.1f, [&] { wasCalled = true; });
  item->SetName("stale");
  grid.RefreshShownItems();
  StepSeconds(0.2f);
  EXPECT_EQ(grid.ShownItem(3), item);
  EXPECT_EQ(item->Name(), "3");
  EXPECT_TRUE(wasCalled);
}

TEST_F(GridViewTest, AnItemThatTheProviderDeclinesIsNotLeftShowing) {
  GridView& grid = AddGrid(300);
  grid.SetItems(4, [](GridView& view, int index, int, int) {
    SceneObject& item = view.NewItem();
    // The provider has already taken an object when it declines, so that object has to be hidden
    // again.
    return index == 1 ? &item : nullptr;
  });
  const auto buttons = grid.Object().GetComponentsInChildren<Button>();
  EXPECT_EQ(std::ranges::count_if(buttons, &Button::IsLive), 1);
}

TEST_F(GridViewTest, ADragCancelsTheClickButAWobbleDoesNot) {
  GridView& grid = AddGrid(300);
  // About 7 units of movement still count as a click, whereas the 60 units further down scroll the
  // grid.
  finger.Drag(Vec2(220, 1036), Vec2(224, 1042));
  EXPECT_THAT(clicked, ElementsAre(0));
  EXPECT_EQ(grid.Offset(), 0);

  finger.Drag(Vec2(220, 836), Vec2(220, 896), 6);
  EXPECT_THAT(clicked, ElementsAre(0));
  EXPECT_GT(grid.Offset(), 40);
}

TEST_F(GridViewTest, AFlingCoastsAndCatchingItClicksNothing) {
  GridView& grid = AddGrid(300);
  finger.Drag(At(-100, -200), At(-100, 200), 10);
  StepSeconds(0.3f);
  const float offset = grid.Offset();
  // The finger moved 400, so the rest was gained by coasting.
  EXPECT_GT(offset, 800);

  finger.Tap(*grid.ShownItem(14));
  StepSeconds(1);
  EXPECT_EQ(grid.Offset(), offset);
  EXPECT_THAT(clicked, IsEmpty());
}

TEST_F(GridViewTest, APauseBeforeLiftingIsNoFling) {
  GridView& grid = AddGrid(300);
  finger.Press(At(0, -200));
  finger.MoveTo(At(0, 200));
  StepSeconds(0.3f);
  const float offset = grid.Offset();
  finger.Lift();
  StepSeconds(1);
  EXPECT_NEAR(grid.Offset(), offset, 1);
}

TEST_F(GridViewTest, BothEndsGiveWayAndSpringBack) {
  GridView& grid = AddGrid(16);
  finger.Press(At(0, 400));
  finger.MoveTo(At(0, -400));
  // The finger pulls 800 past the start, but the grid follows by less than half of that.
  EXPECT_THAT(grid.Offset(), testing::AllOf(testing::Lt(-50), testing::Gt(-400)));
  finger.Lift();
  StepSeconds(1);
  EXPECT_EQ(grid.Offset(), 0);

  finger.Drag(At(0, -200), At(0, 200), 4);
  StepSeconds(1);
  EXPECT_FLOAT_EQ(grid.Offset(), 1600 - 1136);
}

TEST_F(GridViewTest, TheWheelTurnedAwayShowsWhatIsAbove) {
  for (const bool fromBottom : {false, true}) {
    GridView& grid = AddGrid(300, fromBottom);
    grid.ScrollToItem(20);
    // Item 24 is two rows from the start, so it stays in view. Its y must fall whichever end the
    // grid starts from.
    const float before = Finger::ScreenPointOf(*grid.ShownItem(24)).y;
    finger.MoveTo(At(0, 0));
    engine.GetInput().Push(WheelTurned{1});
    Step();
    EXPECT_LT(Finger::ScreenPointOf(*grid.ShownItem(24)).y, before - 50);
  }
}

}  // namespace
