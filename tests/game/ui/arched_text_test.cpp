/*
 * Bends a three-letter text with the curve component, measures how far each character has moved
 * and tilted from its flat layout, then switches the component off and expects the flat layout
 * back.
 */
#include "game/ui/widgets/arched_text.h"

#include "engine/text/text_mesh.h"
#include "support/engine_test.h"

namespace {

using ArchedTextTest = EngineTest;

// Corners 0 and 2 lie opposite each other, so their average is the centre of the drawn quad; an
// unbent character gives zero.
Vec2 Lift(const TextLayout::Character& character) {
  return (character.vertices[0] + character.vertices[2]) / 2.f - character.box.Center();
}

float Slope(const TextLayout::Character& character) {
  return character.Placement().xAxis.y;
}

TEST_F(ArchedTextTest, TheTextKeepsToTheCurveWhileTheComponentIsEnabled) {
  SceneObject& object = Build(R"({"TextMesh": {}, "ArchedText": {"curveScale": 200}})");
  TextMesh& text = *object.GetComponent<TextMesh>();
  EXPECT_TRUE(text.Layout().characters.empty());

  text.SetText("O O O");
  // The spaces yield no characters, so five letters of input give three entries and index 1 is the
  // top of the arch.
  const auto characters = text.Layout().characters;
  ASSERT_EQ(characters.size(), 3u);
  EXPECT_NEAR(Lift(characters[1]).y, 50, 0.1f);
  EXPECT_LT(Lift(characters[0]).y, 15);
  EXPECT_GT(Slope(characters[0]), 0.3f);
  EXPECT_NEAR(Slope(characters[2]), -Slope(characters[0]), 0.05f);

  object.GetComponent<ArchedText>()->SetEnabled(false);
  EXPECT_THAT(Lift(text.Layout().characters[1]), IsNear(Vec2(0)));
}

}  // namespace
