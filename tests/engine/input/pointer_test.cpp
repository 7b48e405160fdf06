/*
 * Feeds finger movements and raw input events to the engine and checks which objects hear what,
 * and in which order. Spy components write each pointer callback to one shared log, which Heard
 * returns and empties, so a test can discard the events of its set-up. Targets are either box
 * colliders in the world or elements on a canvas, and buttons count their clicks in the fixture.
 */
#include <fmt/core.h>

#include "engine/input/input.h"
#include "engine/scene/component_types.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "support/canvas_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Global so that a Spy built from JSON can reach it without knowing the fixture. The fixture's
// constructor empties it for each test.
std::vector<std::string> g_heard;

class Spy : public Component, public PointerListener {
 public:
  // Defaults to an action that does nothing, so OnPointerDown can call it without a check.
  Action onDown = [] {};

 private:
  void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
  void OnPointerExit(const PointerEvent&) override { Note("exit"); }
  void OnPointerDown(const PointerEvent&) override {
    Note("down");
    onDown();
  }
  void OnPointerUp(const PointerEvent& event) override {
    Note(event.isCancelled ? "cancel" : "up");
  }
  // Names the object that was hit, which may be a descendant of the one that listens.
  void OnPointerClick(const PointerEvent& event) override { Note("click on " + event.hit->Name()); }
  void Note(const std::string& what) { g_heard.push_back(Object().Name() + " " + what); }
};

class PointerTest : public CanvasTest {
 protected:
  PointerTest() {
    engine.GetComponentTypes().Add<Spy>();
    g_heard.clear();
  }

  SceneObject& AddCell(const std::string& name, float x, float z = 0) {
    // The doubled braces are fmt's way of writing a single one. Cells 0.72 apart touch edge to
    // edge, since the box has the same size.
    return Build(fmt::format(
        R"({{"name": "{}", "position": [{}, 0, {}], "BoxCollider": {{"size": 0.72}}, "Spy": {{}}}})",
        name, x, z));
  }

  SceneObject& AddButton() {
    SceneObject& object = BuildOnCanvas(R"({"RectTransform": {"size": 100}, "Button": {}})");
    object.GetComponent<Button>()->onClick.Connect(object, [this] { ++clicks; });
    return object;
  }

  static std::vector<std::string> Heard() { return std::exchange(g_heard, {}); }

  Input& input = engine.GetInput();
  int clicks = 0;
};

TEST_F(PointerTest, AFastSwipeEntersEveryCellOnItsWayAndEndsAtThePressedOne) {
  SceneObject& a = AddCell("A", 0);
  AddCell("B", 0.72f);
  // The move from A to C must be traced along its path, or B would be skipped. The release goes to
  // A, where the press began, and there is no click because the finger ended on C.
  finger.Drag(a, AddCell("C", 1.44f));
  EXPECT_THAT(Heard(), ElementsAre("A enter", "A down", "A exit", "B enter", "B exit", "C enter",
                                   "A up", "C exit"));
}

TEST_F(PointerTest, TheNearestColliderTakesThePrimaryButtonOnly) {
  AddCell("Far", 0, 1);
  // The smallest z is nearest, whatever the order of building.
  AddCell("Near", 0, -1);
  AddCell("Middle", 0, 0);
  // A secondary tap still hovers over the cell, but it brings neither down nor up.
  finger.Tap(At(0, 0), PointerButton::Secondary);
  finger.Press(At(0, 0));
  EXPECT_THAT(Heard(), ElementsAre("Near enter", "Near exit", "Near enter", "Near down"));
}

TEST_F(PointerTest, TheWorldHearsAPressUnderTheInterfaceAndCanTell) {
  bool wasOverInterface = false;
  AddCell("A", 0).GetComponent<Spy>()->onDown = [&] {
    // Asked inside the callback, because the answer has to be right while the press is being
    // delivered.
    wasOverInterface = input.IsPointerOverInterface();
  };
  SceneObject& button = AddButton();
  finger.Tap(At(0, 0));
  EXPECT_TRUE(wasOverInterface);

  button.SetActive(false);
  finger.Tap(At(0, 0));
  EXPECT_FALSE(wasOverInterface);
}

TEST_F(PointerTest, AColliderLentAgainDoesNotGetTheEndOfAnOldPress) {
  SceneObject& cell = AddCell("A", 0);
  finger.Press(At(0, 0));
  // Switching the cell off ends its part in the press. Back on, it counts as newly entered at the
  // lift and hears no "up".
  cell.SetActive(false);
  cell.SetActive(true);
  Heard();
  finger.Lift();
  EXPECT_THAT(Heard(), ElementsAre("A enter", "A exit"));
}

TEST_F(PointerTest, APressBubblesToTheNearestListenerAndHoverCoversAllAncestors) {
  BuildOnCanvas(R"({"name": "Outer", "Spy": {}, "children": [
    {"name": "Inner", "Spy": {}, "children": [
      {"name": "L", "position": [-50, 0], "RectTransform": {"size": 100},
       "Image": {"catchesPointer": true}},
      {"name": "R", "position": [50, 0], "RectTransform": {"size": 100},
       "Image": {"catchesPointer": true}}]}]})");
  finger.Drag(At(-50, 0), At(50, 0));
  // L and R share both listeners, so crossing between them causes no exit or enter. Enter runs
  // from the outside in and exit from the inside out. The click reports L, where the press began,
  // though the finger was lifted over R.
  EXPECT_THAT(Heard(), ElementsAre("Outer enter", "Inner enter", "Inner down", "Inner up",
                                   "Inner click on L", "Inner exit", "Outer exit"));
}

TEST_F(PointerTest, AButtonClicksOnlyWhenPressedAndReleasedOnIt) {
  SceneObject& button = AddButton();
  // The button reaches 50 from its centre, so 80 is outside it. Leaving before the release,
  // arriving after the press and using the secondary button all fail to click.
  finger.Drag(At(0, 0), At(0, 80));
  finger.Drag(At(0, 80), At(0, 0));
  finger.Tap(At(0, 0), PointerButton::Secondary);
  EXPECT_EQ(clicks, 0);

  finger.Drag(At(-40, 0), At(40, 0));
  EXPECT_EQ(clicks, 1);

  button.GetComponent<Button>()->interactable = false;
  finger.Tap(button);
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, AButtonThatShrinksAwayFromTheFingerStillClicks) {
  SceneObject& button = AddButton();
  // At scale 0.8 the edge lies at 40, so the finger at 48 is now outside without having moved.
  // That must still count as a click, unlike dragging off the button.
  finger.Press(At(48, 0));
  button.SetLocalScale(0.8f);
  finger.Lift();
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, ABlockerKeepsThePointerFromAButtonEvenWhenItComesMidPress) {
  AddButton();
  finger.Press(At(0, 0));
  // Anchors from 0 to 1 stretch it over the whole canvas. An alpha of 0 does not stop it from
  // catching the pointer; only the group's catchesPointer does.
  SceneObject& blocker = BuildOnCanvas(R"({"CanvasGroup": {"alpha": 0},
    "RectTransform": {"anchorMin": 0, "anchorMax": 1}, "Image": {"catchesPointer": true}})");
  finger.Lift();
  finger.Tap(At(0, 0));
  EXPECT_EQ(clicks, 0);

  blocker.GetComponent<CanvasGroup>()->catchesPointer = false;
  finger.Tap(At(0, 0));
  EXPECT_EQ(clicks, 1);
}

// Without its Overlay, Inner would lie below Later, which comes after it and covers the same area.
TEST_F(PointerTest, AnInnerOverlayLiesAboveItsLaterSiblings) {
  Build(R"({"Camera": {}, "Canvas": {"camera": "."}, "children": [
    {"name": "Inner", "Overlay": {"camera": ".."}, "Spy": {},
     "RectTransform": {"size": 100}, "Image": {"catchesPointer": true}},
    {"name": "Later", "Spy": {},
     "RectTransform": {"size": 100}, "Image": {"catchesPointer": true}}]})");
  finger.Press(At(0, 0));
  EXPECT_THAT(Heard(), ElementsAre("Inner enter", "Inner down"));
}

TEST_F(PointerTest, WhatIsClippedAwayCatchesNothing) {
  AddButton().SetParent(BuildOnCanvas(R"({"RectTransform": {"size": [40, 200]}, "RectMask": {}})"));
  // The mask is 40 wide and so ends at 20, while the button goes on to 50. A tap at 30 hits the
  // part that is hidden.
  finger.Tap(At(30, 0));
  EXPECT_EQ(clicks, 0);
  finger.Tap(At(10, 0));
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, GoingToTheBackgroundEndsThePressWithoutAClick) {
  AddCell("A", 0);
  AddButton();
  finger.Press(At(0, 0));
  input.Push(KeyChanged{Key::LeftControl});
  Heard();
  // Pausing cancels the press and releases held keys, so the later lift finds nothing to end and
  // the button does not click.
  engine.paused.Emit(true);
  engine.paused.Emit(false);
  finger.Lift();
  EXPECT_EQ(clicks, 0);
  EXPECT_THAT(Heard(), ElementsAre("A cancel", "A exit"));
  EXPECT_FALSE(input.IsKeyHeld(Key::LeftControl));
}

TEST_F(PointerTest, AListenerMayDestroyItsOwnObject) {
  SceneObject& button = AddButton();
  // The object goes away inside its own callback, and the move and lift that follow must not reach
  // it.
  button.AddComponent<Spy>().onDown = [&] { button.Destroy(); };
  finger.Press(At(0, 0));
  Heard();
  finger.MoveTo(At(5, 0));
  finger.Lift();
  EXPECT_EQ(clicks, 0);
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(PointerTest, ATapWithinOneTickShowsForThatTick) {
  // All three are queued before a single Step. The press must remain visible for that tick
  // although the pointer is no longer held, and both it and the wheel's turn are gone a tick
  // later.
  input.Push(PointerPressed{At(0, 0)});
  input.Push(PointerReleased{At(0, 0)});
  input.Push(WheelTurned{-2});
  Step();
  EXPECT_TRUE(input.WasPointerPressed());
  EXPECT_FALSE(input.IsPointerHeld());
  EXPECT_EQ(input.WheelDelta(), -2);
  Step();
  EXPECT_FALSE(input.WasPointerPressed());
  EXPECT_EQ(input.WheelDelta(), 0);
}

}  // namespace
