/*
 * Draws lightning bolts between two objects and checks their shape, timing and texture frames tick
 * by tick. Each test lends a bolt from a template of its own, starts it with SetInfo and then
 * reads its points while the clock runs. The ends lie on the x axis, so the middle point's y alone
 * tells how far the bolt bends. A change of that value also serves as the sign that the bolt has
 * taken a new shape.
 */
#include "game/effects/rainbow_convert_effect.h"

#include "game/core/object_pool.h"
#include "support/engine_test.h"

namespace {

class RainbowConvertEffectTest : public EngineTest {
 protected:
  // Settings are pasted in behind the "m_Line" entry, so they must begin with a comma. The counter
  // gives each template a new name, Bolt1, Bolt2 and so on, which lets one test use bolts with
  // different settings.
  RainbowConvertEffect& Lend(const std::string& settings = "") {
    const Template& bolt = AddTemplate("Bolt" + std::to_string(++m_templates), R"({
      "RainbowConvertEffect": {"m_Line": "Line")" + settings + R"(},
      "children": [{"name": "Line", "LineRenderer": {}}]})");
    return *pool.GetObject<RainbowConvertEffect>(bolt, field);
  }
  // The bolt runs along x, so its middle point's y is its offset aside.
  static float Offset(const RainbowConvertEffect& bolt) { return bolt.Points().at(1).y; }

  ObjectPool& pool = Root().AddChild("Pool").AddComponent<ObjectPool>();
  SceneObject& field = Root().AddChild("Field");
  SceneObject& start = Build(R"({"position": [0, 0, 0]})");
  SceneObject& end = Build(R"({"position": [2, 0, 0]})");

 private:
  int m_templates = 0;
};

TEST_F(RainbowConvertEffectTest, CallsBackOnceAfterItsTimeAndReturnsAfterABlankMoment) {
  RainbowConvertEffect& bolt = Lend();
  int calls = 0;
  // The bolt lasts 0.4 s and may bend by up to 0.8. Its object lies at depth -0.15, while the
  // points are drawn at -1.
  bolt.SetInfo(start, end, 0.4f, 0.8f, EffectOptions::None, [&] { ++calls; });
  EXPECT_THAT(bolt.Object().Position(), IsNear(Vec3(0, 0, -0.15f)));
  EXPECT_THAT(bolt.Points().front(), IsNear(Vec3(0, 0, -1)));
  EXPECT_THAT(bolt.Points().back(), IsNear(Vec3(2, 0, -1)));

  // 0.38 s is just short of the bolt's time and 0.43 s just past it, which pins the callback down
  // between the two. The points are cleared along with it.
  StepSeconds(0.38f);
  EXPECT_EQ(calls, 0);
  StepSeconds(0.05f);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(bolt.Points().empty());
  // At 0.68 s the empty bolt is still out and at 0.73 s it is gone, so the blank moment lasts
  // about 0.3 s.
  StepSeconds(0.25f);
  EXPECT_TRUE(bolt.Object().IsActiveSelf());
  StepSeconds(0.05f);
  EXPECT_FALSE(bolt.Object().IsActiveSelf());
  EXPECT_EQ(calls, 1);
}

TEST_F(RainbowConvertEffectTest, FlickersEveryFewTicksWithinItsRange) {
  RainbowConvertEffect& bolt = Lend();
  bolt.SetInfo(start, end, 0.4f, 0.5f, EffectOptions::None, nullptr);
  // Starts at one because SetInfo already draws a shape. Seven to nine shapes in 0.4 s mean a new
  // one about every 0.05 s.
  int shapes = 1;
  float last = Offset(bolt);
  for (int tick = 0; tick < Clock::TicksFor(0.4f); ++tick) {
    Step();
    EXPECT_LE(std::abs(Offset(bolt)), 0.5f);
    if (Offset(bolt) != last) ++shapes;
    last = Offset(bolt);
  }
  EXPECT_GE(shapes, 7);
  EXPECT_LE(shapes, 9);
  // Without a callback the bolt stays until it goes back.
  StepSeconds(0.2f);
  EXPECT_EQ(bolt.Points().size(), 3u);
}

TEST_F(RainbowConvertEffectTest, AVibratingBoltSwingsInEvenStepsAndTurnsAtItsRange) {
  RainbowConvertEffect& bolt = Lend(R"(, "Vibration": 0.5)");
  bolt.SetInfo(start, end, 2, 0.4f, EffectOptions::None, nullptr);
  std::vector<float> offsets{Offset(bolt)};
  while (offsets.size() < 12) {
    Step();
    // Ticks that keep the shape are skipped, so neighbours in the list always differ and each pair
    // is one swing.
    if (Offset(bolt) != offsets.back()) offsets.push_back(Offset(bolt));
  }
  bool turned = false;
  for (size_t i = 1; i < offsets.size(); ++i) {
    EXPECT_LE(std::abs(offsets[i]), 0.4f + 1e-5f);
    const float step = std::abs(offsets[i] - offsets[i - 1]);
    // A step that meets the edge is cut short there.
    EXPECT_LE(step, 0.2f + 1e-5f);
    // A full step is the vibration times the range, 0.5 * 0.4 = 0.2. Crossing from edge to edge,
    // 0.8, takes four of them, so eleven steps are enough to meet an edge.
    if (std::abs(offsets[i]) > 0.4f - 1e-5f) turned = true;
  }
  EXPECT_TRUE(turned);
}

TEST_F(RainbowConvertEffectTest, ShowsTheFramesOfItsSheetInTurnOrAtRandom) {
  // Two rows of four give eight frames, each 0.25 wide and 0.5 high. The fifth starts the second
  // row at {0, 0.5}, and the ninth is the first again.
  RainbowConvertEffect& inTurn = Lend(R"(, "LineRow": 2, "LineCol": 4, "StartFrame": 0)");
  inTurn.SetInfo(start, end, 1, 0.4f, EffectOptions::None, nullptr);
  std::vector<Vec2> shown{inTurn.TextureOffset()};
  for (int tick = 0; tick < Clock::TicksFor(0.5f) && shown.size() < 10; ++tick) {
    const float offset = Offset(inTurn);
    Step();
    // Frame and shape change in the same tick, so a new offset is the cue to note the frame.
    if (Offset(inTurn) != offset) shown.push_back(inTurn.TextureOffset());
  }
  const std::vector<Vec2> expected = {{0, 0},    {0.25f, 0},    {0.5f, 0},    {0.75f, 0},
                                      {0, 0.5f}, {0.25f, 0.5f}, {0.5f, 0.5f}, {0.75f, 0.5f},
                                      {0, 0},    {0.25f, 0}};
  EXPECT_EQ(shown, expected);

  // Without rows and columns in its settings, the texture stays where it is through every new
  // shape.
  RainbowConvertEffect& still = Lend();
  still.SetInfo(start, end, 1, 0.4f, EffectOptions::None, nullptr);
  StepSeconds(0.3f);
  EXPECT_EQ(still.TextureOffset(), Vec2(0));
}

TEST_F(RainbowConvertEffectTest, AFollowingBoltStaysOnMovingObjectsBehindTheFixedDepth) {
  RainbowConvertEffect& bolt = Lend();
  // Following puts the points at depth 1, where a bolt without the option has them at -1.
  bolt.SetInfo(start, end, 1, 0.4f, EffectOptions::Follow_Object, nullptr);
  end.SetPosition({2, 3, 0});
  StepSeconds(0.1f);
  EXPECT_THAT(bolt.Points().back(), IsNear(Vec3(2, 3, 1)));

  // Both ends share one place, so there is no direction to bend away from. The middle point has to
  // stay on them, despite the range of 0.4.
  SceneObject& same = Build(R"({"position": [0, 0, 0]})");
  RainbowConvertEffect& straight = Lend();
  straight.SetInfo(start, same, 1, 0.4f, EffectOptions::None, nullptr);
  EXPECT_THAT(straight.Points().at(1), IsNear(Vec3(0, 0, -1)));
}

}  // namespace
