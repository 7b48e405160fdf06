/*
 * Steps time over the rocking and rotating widgets and checks the angles that their objects have
 * reached.
 */
#include "game/ui/widgets/decoration_animations.h"

#include "support/engine_test.h"

namespace {

using DecorationTest = EngineTest;

TEST_F(DecorationTest, ALoopingRockingSwingsToEachSideAndRests) {
  SceneObject& sign = Build(R"({"Rocking": {"IsLoop": true}})");
  Rocking& rocking = *sign.GetComponent<Rocking>();
  // Neither of these may leave a second swing running.
  StepSeconds(0.5f);
  rocking.Disable();
  rocking.Enable();
  StepSeconds(0.5f);
  rocking.Actor();

  // Each wait counts from the check before it, so the angles are read about 0.55, 1.58, 2.58, 2.68
  // and 3.68 s after Actor.
  const std::pair<float, float> anglesAfter[] = {
      {0.55f, 0}, {1.03f, -10}, {1, 10}, {0.1f, 10}, {1, -10}};
  for (const auto& [seconds, angle] : anglesAfter) {
    StepSeconds(seconds);
    EXPECT_EQ(sign.LocalRotation(), angle);
  }
}

TEST_F(DecorationTest, WithoutItsLoopARockingSwingsItsTargetOnceWhenAsked) {
  SceneObject& post = Build(R"({"Rocking": {"Terget": "Sign", "IsCantLoop": true},
                                "children": [{"name": "Sign"}]})");
  Rocking& rocking = *post.GetComponent<Rocking>();
  // IsCantLoop wins over this call, so the sign still hangs at 0 five seconds later.
  rocking.SetLoop(true);
  StepSeconds(5);
  EXPECT_EQ(post.Find("Sign")->LocalRotation(), 0);

  rocking.Actor();
  StepSeconds(4.2f);
  // A single swing stops at 10 and does not return to 0.
  EXPECT_EQ(post.Find("Sign")->LocalRotation(), 10);
  EXPECT_EQ(post.LocalRotation(), 0);
  EXPECT_FALSE(rocking.IsPlay());
}

TEST_F(DecorationTest, RotateSpinsAtItsSpeed) {
  const SceneObject& sails = Build(R"({"Rotate": {"speed": -90}})");
  StepSeconds(5);
  // Five seconds at -90 degrees a second make -450, which is -90 after a whole turn.
  EXPECT_NEAR(sails.LocalRotation(), -90, 0.01f);
}

}  // namespace
