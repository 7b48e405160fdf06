/*
 * Builds single widgets from JSON on a test canvas and checks what a player would see: button
 * swelling and greying, localised text, atlas lookup, scrolling backgrounds and a falling shadow.
 * Several tests hide and show an object again, because the widgets drop or restart their state at
 * that moment. Time passes only through the step calls, so an expectation straight after a call
 * checks an immediate effect.
 */
#include "engine/input/input.h"
#include "engine/text/font.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/data/table_data_manager.h"
#include "game/game_components.h"
#include "game/ui/widgets/atlas_manager.h"
#include "game/ui/widgets/button_control.h"
#include "game/ui/widgets/text_localization.h"
#include "support/canvas_test.h"

namespace {

class WidgetTest : public CanvasTest {
 protected:
  // The game's component types have to be registered before a test builds JSON that names them.
  WidgetTest() { AddGameComponents(engine.GetComponentTypes()); }

  SceneObject& BuildButton() {
    return BuildOnCanvas(R"({"RectTransform": {"size": 100}, "Button": {}, "ButtonControl": {},
        "children": [{"name": "Face", "Image": {"color": "#ff0000"}},
                     {"name": "Label", "Text": {"color": "#00ff00", "outlineColor": "#0000ff"}}]})");
  }

  void Hover(Vec2 point) {
    engine.GetInput().Push(PointerMoved{point});
    // By 0.3 seconds the swelling or shrinking has ended, so tests can compare with the final
    // scale.
    StepSeconds(0.3f);
  }
};

TEST_F(WidgetTest, AButtonSwellsOnlyWhileInteractableAndNeverStaysSwollen) {
  SceneObject& button = BuildButton();
  Hover(At(0, 0));
  EXPECT_THAT(button.LocalScale(), IsNear(Vec3(1.1f)));
  button.SetActive(false);
  // No step comes between hiding and this check, so the scale must be reset by the hiding itself.
  EXPECT_THAT(button.LocalScale(), IsNear(Vec3(1)));

  Hover(At(200, 0));
  button.SetActive(true);
  Hover(At(0, 0));
  button.GetComponent<Button>()->interactable = false;
  // The button was swollen when it stopped being interactable; it must still shrink when the
  // pointer leaves, and not swell on the next hover.
  Hover(At(200, 0));
  Hover(At(0, 0));
  EXPECT_THAT(button.LocalScale(), IsNear(Vec3(1)));
}

TEST_F(WidgetTest, GreyingSparesInvisibleImagesAndIsUndoneExactly) {
  SceneObject& button = BuildButton();
  ButtonControl& control = *button.GetComponent<ButtonControl>();
  const Image& face = *button.Find("Face")->GetComponent<Image>();
  const Text& label = *button.GetComponentInChildren<Text>();

  control.BtnDisableSet(false);
  // The second call must not take the grey for the original colours, or enabling would restore
  // grey.
  control.BtnDisableSet(false);
  EXPECT_THAT(face.color, IsNear(Color(Vec3(117 / 255.f), 1)));
  EXPECT_EQ(label.style.outlineColor, face.color);
  // The button's own image is invisible; an opaque grey here would show as a square behind the
  // face.
  EXPECT_EQ(button.GetComponent<Image>()->color.a, 0);

  control.BtnDisableSet(true);
  EXPECT_EQ(face.color, Color(1, 0, 0, 1));
  EXPECT_EQ(label.color, Color(0, 1, 0, 1));
  EXPECT_EQ(label.style.outlineColor, Color(0, 0, 1, 1));
}

TEST_F(WidgetTest, ALocalisedTextFollowsTheLanguageWhileItIsShown) {
  TableDataManager& tables = TableDataManager::Instance();
  SceneObject& label =
      BuildOnCanvas(R"({"Text": {}, "FontManager": {}, "TextLocalization": {"TextIndex": 190}})");
  const Text& text = *label.GetComponent<Text>();
  tables.LoadTables();
  tables.SetCurrentLanguage(Language::KO);
  // The label was built before the tables were loaded, so it needs the signal to pick up its text.
  TextLocalization::ChangeCall.Emit();
  EXPECT_EQ(text.GetText(), tables.GetLocalizeText(190));
  EXPECT_EQ(text.format.font->family, "ONE Mobile POP");

  label.SetActive(false);
  tables.SetCurrentLanguage(Language::EN);
  // A hidden label ignores the signal and keeps its old font; showing it makes it read the current
  // language.
  TextLocalization::ChangeCall.Emit();
  EXPECT_EQ(text.format.font->family, "ONE Mobile POP");
  label.SetActive(true);
  EXPECT_EQ(text.GetText(), "Notice");
  EXPECT_EQ(text.format.font->family, "Fredoka One");
}

TEST_F(WidgetTest, ASpriteIsLookedForInBothAtlases) {
  Build(R"({"AtlasManager": {"m_uiAtlas": "Board", "m_matchAtlas": "Ui"}})");
  EXPECT_EQ(AtlasManager::Instance->GetSprite("panel"), &resources.Get<Sprite>("panel"));
  // A name that neither atlas holds gives null.
  EXPECT_EQ(AtlasManager::Instance->GetSprite("no such sprite"), nullptr);
}

TEST_F(WidgetTest, ScrollingBackgroundsKeepTheirGapRoundAfterRound) {
  for (const std::string left : {"true", "false"}) {
    SceneObject& strip = BuildOnCanvas(R"({"RectTransform": {"size": 100},
        "BackgroundScrolling": {"m_target": ".", "m_speed": 420, "m_offset": 10,
                                "m_backgrounds": ["A", "B", "C"], "m_left": )" +
                                       left + R"(},
        "children": [{"name": "A", "RectTransform": {"size": 100}},
                     {"name": "B", "RectTransform": {"size": 100}},
                     {"name": "C", "RectTransform": {"size": 100}}]})");
    StepSeconds(5);
    std::vector<float> places;
    for (const auto& child : strip.Children()) places.push_back(child->LocalPosition().x);
    // Backgrounds change places as they wrap round, so they are sorted by position before the gaps
    // are measured. Each gap is the width of 100 plus m_offset of 10.
    std::ranges::sort(places);
    EXPECT_NEAR(places[1] - places[0], 110, 0.01f);
    EXPECT_NEAR(places[2] - places[1], 110, 0.01f);
    // These two bounds keep the row around the middle; even gaps alone would also hold for a row
    // that had drifted away.
    EXPECT_LE(places[0], 10);
    EXPECT_GE(places[2], -10);
  }
}

TEST_F(WidgetTest, AShadowFallsBehindAndCatchesUpOnEveryShowing) {
  SceneObject& pair = Build(R"({"children": [{"name": "Shadow", "Image": {}},
      {"name": "Hopper", "ImageShadow": {"m_shadow": "../Shadow"}}]})");
  const SceneObject& shadow = *pair.Find("Shadow");
  StepSeconds(0.3f);
  // Hiding the hopper interrupts the fall after 0.3 seconds. The second showing must start afresh:
  // 0.5 seconds in, the shadow is 0.2 behind, and after 1.1 seconds it has caught up.
  pair.Find("Hopper")->SetActive(false);
  EXPECT_FALSE(shadow.IsActive());

  pair.Find("Hopper")->SetActive(true);
  StepSeconds(0.5f);
  EXPECT_NEAR(shadow.Position().y, -0.2f, 0.01f);
  StepSeconds(0.6f);
  EXPECT_EQ(shadow.Position().y, 0);
}

}  // namespace
