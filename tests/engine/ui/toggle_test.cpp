/*
 * Taps three toggles built from one template and reads the result from whether their checkmarks
 * are live. A and B share their parent as a group, while the third stands alone.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/graphic.h"
#include "support/canvas_test.h"

namespace {

using ToggleTest = CanvasTest;

TEST_F(ToggleTest, ClicksFlipALoneToggleAndChooseWithinAGroup) {
  AddTemplate("Box", R"({"RectTransform": {"size": 50}, "Toggle": {"checkmark": "Mark"},
                         "children": [{"name": "Mark", "Image": {}}]})");
  SceneObject& panel = BuildOnCanvas(R"({"children": [
      {"name": "A", "extends": "Box", "position": [-100, 0], "Toggle": {"group": "..", "isOn": true}},
      {"name": "B", "extends": "Box", "Toggle": {"group": ".."}},
      {"name": "Lone", "extends": "Box", "position": [100, 0]}]})");
  const auto marksAfterTap = [&](const char* name) {
    finger.Tap(*panel.Find(name));
    std::string marks;
    for (const auto& box : panel.Children()) {
      marks += box->Find("Mark")->GetComponent<Graphic>()->IsLive() ? 'x' : '-';
    }
    return marks;
  };
  // The marks stand for A, B and Lone in child order. A starts on, a second tap on B leaves it on,
  // and a second tap on Lone turns it off.
  EXPECT_EQ(marksAfterTap("Lone"), "x-x");
  EXPECT_EQ(marksAfterTap("B"), "-xx");
  EXPECT_EQ(marksAfterTap("B"), "-xx");
  EXPECT_EQ(marksAfterTap("Lone"), "-x-");
}

}  // namespace
