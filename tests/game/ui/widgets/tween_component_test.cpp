/*
 * Drives the scale, rotation and colour tweens through JSON-built objects, advancing the engine by
 * ticks or seconds and reading the result off the object. The scale tests share a pulse whose
 * value tells how many steps it has played, so a pause, a reversal or a rebuild shows up as a
 * plain number.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"
#include "game/ui/widgets/color_tweens.h"
#include "game/ui/widgets/placement_tweens.h"
#include "support/engine_test.h"

namespace {

class Blank : public Graphic {
  void Draw(DrawList&) const override {}
};

class TweenComponentTest : public EngineTest {
 protected:
  // Gains 0.1 with each of its ten steps.
  DOTweenScale& BuildPulse() {
    return *Build(R"({"scale": 5,
        "DOTweenScale": {"m_from": 1, "m_to": 2, "m_duration": 0.16667}})")
                .GetComponent<DOTweenScale>();
  }

  float ScaleAfter(int ticks, const DOTweenScale& pulse) {
    Step(ticks);
    // Rounding to hundredths removes the error that the float steps add up, so callers can compare
    // exactly.
    return std::round(pulse.Object().LocalScale().x * 100) / 100;
  }
};

TEST_F(TweenComponentTest, PlaysByItselfResumesWhereItPausedAndRebuildsAKilledTween) {
  DOTweenScale& pulse = BuildPulse();
  EXPECT_EQ(ScaleAfter(3, pulse), 1.3f);
  pulse.SetEnabled(false);
  EXPECT_EQ(ScaleAfter(5, pulse), 1.3f);
  pulse.SetEnabled(true);
  // From 1.3 seven steps reach 2 and the other two come back down, which gives 1.8.
  EXPECT_EQ(ScaleAfter(9, pulse), 1.8f);
  // The pulse is on its way down here, so playing backwards raises it again.
  pulse.PlayBackwards();
  EXPECT_EQ(ScaleAfter(1, pulse), 1.9f);

  tween::Kill(pulse.Object());
  EXPECT_EQ(ScaleAfter(5, pulse), 1.9f);
  pulse.Object().SetActive(false);
  // Showing the object again builds a new tween, which starts from 1 and not from 1.9.
  pulse.Object().SetActive(true);
  EXPECT_EQ(ScaleAfter(2, pulse), 1.2f);
}

TEST_F(TweenComponentTest, AResetShowsTheObjectsOwnScaleUntilItPlaysFromItsStartAgain) {
  DOTweenScale& pulse = BuildPulse();
  pulse.PlayForward();
  for (int round = 0; round < 2; ++round) {
    pulse.ResetToBeginning();
    pulse.SetEnabled(false);
    EXPECT_EQ(ScaleAfter(3, pulse), 5);
    pulse.SetEnabled(true);
    EXPECT_EQ(ScaleAfter(4, pulse), 1.4f);
  }
}

TEST_F(TweenComponentTest, ARotationTurnsThroughTheWholeDifferenceAfterItsDelay) {
  SceneObject& wheel = Build(R"({"DOTweenRotate":
      {"m_to": [0, 0, 720], "m_duration": 1, "m_delay": 0.5, "m_loop": 1}})");
  // The delay uses 0.5 of the 1.25 seconds, so 0.75 of the turn is done: 0.75 * 720 = 540.
  StepSeconds(1.25f);
  EXPECT_FLOAT_EQ(wheel.LocalRotation(), 540);
  StepSeconds(1);
  EXPECT_FLOAT_EQ(wheel.LocalRotation(), 720);
}

TEST_F(TweenComponentTest, ColourGoesToTheSpriteOrElseTheGraphicOrElseNowhere) {
  SceneObject& both = Build(R"({"DOTweenAlpha": {"to": 0}})");
  const Graphic& passedOver = both.AddComponent<Blank>();
  SpriteRenderer& sprite = both.AddComponent<SpriteRenderer>();
  sprite.color = kBlack;
  const Graphic& graphic =
      Build(R"({"DOTweenColor": {"from": "#ff0000", "to": "#0000ff"}})").AddComponent<Blank>();
  // With neither a sprite nor a graphic to colour, this tween must simply run without failing.
  Build(R"({"DOTweenColor": {}})");

  StepSeconds(0.25f);
  EXPECT_THAT(sprite.color, IsNear(Color(0, 0, 0, 0.5f)));
  EXPECT_EQ(passedOver.color, kWhite);
  EXPECT_THAT(graphic.color, IsNear(Color(0.5f, 0, 0.5f, 1)));
}

}  // namespace
