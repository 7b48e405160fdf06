/*
 * Plays pooled particle effects through simulated time and checks frames, tints, scale and the
 * moment they go back to the pool. Lend takes an effect from the pool and puts it under the field;
 * after Play or PlayOne, stepping the engine runs it until it returns itself and is switched off.
 * Whatever a loan changed must be undone by then, because the same object can be lent again. Frame
 * selection needs no scene and is tested on bare objects.
 */
#include "game/effects/particle_manager.h"

#include "game/core/object_pool.h"
#include "game/effects/item_effect.h"
#include "support/engine_test.h"

namespace {

class ParticleManagerTest : public EngineTest {
 protected:
  ParticleManager& Lend(const Template& source) {
    return *pool.GetObject<ParticleManager>(source, field);
  }
  ParticleSystem& System(ParticleManager& effect, const char* name) {
    return *effect.Object().Find(name)->GetComponent<ParticleSystem>();
  }
  // Asks for the object's own flag, so an inactive parent would not count as a return.
  bool IsParked(const Component& effect) const { return !effect.Object().IsActiveSelf(); }

  ObjectPool& pool = Root().AddChild("Pool").AddComponent<ObjectPool>();
  SceneObject& field = Root().AddChild("Field");
  // Three systems: each lasts 1 s, and its particles live 0.5 s.
  const Template& sparks = AddTemplate("Sparks", R"({
    "ParticleManager": {"m_ListParticle": ["A", "B", "C"], "m_ImageTotalCnt": 18,
                        "m_ImageBundleCnt": 3},
    "children": [
      {"name": "A", "ParticleSystem": {"playOnEnable": false, "rate": 10, "lifetime": 0.5,
                                       "startColor": "#ff000080"}},
      {"name": "B", "ParticleSystem": {"playOnEnable": false, "rate": 10, "lifetime": 0.5,
                                       "startColor": "#00ff00"}},
      {"name": "C", "ParticleSystem": {"playOnEnable": false, "rate": 10, "lifetime": 0.5,
                                       "startColor": "#0000ff40"}}]})");
};

TEST(ParticleFrameTest, AGroupShowsConsecutiveFramesAndNeverRunsPastTheSheet) {
  struct Case {
    int total, bundle, index;
    bool random;
    int randomCount;
    // The lowest and highest frame for each system, as fractions of the sheet. They are equal when
    // the frame is fixed.
    std::vector<std::pair<float, float>> frames;
  };
  // A group starts at index times bundle: index 2 with 3 frames starts at 6, and the three systems
  // show 6, 7 and 8 of 18. With random set, all systems share one range from the start of the
  // group instead. A total or bundle of zero gives no frames.
  const Case cases[] = {
      {18, 3, 2, false, 0, {{6 / 18.f, 6 / 18.f}, {7 / 18.f, 7 / 18.f}, {8 / 18.f, 8 / 18.f}}},
      {18, 3, 0, true, 2, {{0, 2 / 18.f}, {0, 2 / 18.f}, {0, 2 / 18.f}}},
      // The range would reach past the sheet, so it shrinks to its first frame.
      {18, 3, 5, true, 4, {{15 / 18.f, 15 / 18.f}, {15 / 18.f, 15 / 18.f}, {15 / 18.f, 15 / 18.f}}},
      // Past the end of the sheet the last frame shows.
      {16,
       3,
       5,
       false,
       0,
       {{15 / 16.f, 15 / 16.f}, {15 / 16.f, 15 / 16.f}, {15 / 16.f, 15 / 16.f}}},
      {0, 3, 1, false, 0, {}},
      {18, 0, 1, false, 0, {}},
  };
  ParticleSystem system;
  for (const Case& c : cases) {
    ParticleManager effect;
    // One system listed three times will do, as only the number of entries matters for the ranges.
    effect.m_ListParticle = {&system, &system, &system};
    effect.m_ImageTotalCnt = c.total;
    effect.m_ImageBundleCnt = c.bundle;
    effect.m_ImageRandom = c.random;
    effect.m_ImageRandomCnt = c.randomCount;
    std::vector<std::pair<float, float>> frames;
    for (const FloatRange& frame : effect.FramesOf(c.index))
      frames.emplace_back(frame.min, frame.max);
    EXPECT_EQ(frames, c.frames) << "total " << c.total << ", index " << c.index;
  }
}

TEST_F(ParticleManagerTest, ReturnsWhenItsLongestSystemHasFinished) {
  // The second round shows that an effect can be lent and timed afresh after a return.
  for (int lending = 0; lending < 2; ++lending) {
    ParticleManager& effect = Lend(sparks);
    effect.Play(Vec3(1, 2, 3), 1, -2);
    // The last argument is added to the depth: 3 - 2 = 1.
    EXPECT_THAT(effect.Object().Position(), IsNear(Vec3(1, 2, 1)));
    // One second of emission plus the 0.5 s that the last particle lives. The checks below fall on
    // either side of it, at a little over 1.45 s and 1.55 s.
    EXPECT_FLOAT_EQ(effect.DestroyItem, 1.5f);
    Step();
    EXPECT_TRUE(System(effect, "B").IsPlaying());
    StepSeconds(1.45f);
    EXPECT_FALSE(IsParked(effect));
    StepSeconds(0.1f);
    EXPECT_TRUE(IsParked(effect));
  }
}

TEST_F(ParticleManagerTest, ATintKeepsEachSystemsOpacityAndIsUndoneAtTheReturn) {
  ParticleManager& effect = Lend(sparks);
  const Color lime(0.5f, 1, 0.25f, 1);
  const Color sky(0.25f, 0.5f, 1, 1);
  // Two colours for three systems are used in turn, so A and C get lime and B gets sky. Only red,
  // green and blue are replaced: A keeps its opacity of 128 and C its 64.
  effect.Play(Vec3(0), {lime, sky}, -2);
  EXPECT_EQ(System(effect, "A").StartColor(), Color(lime.r, lime.g, lime.b, 128 / 255.f));
  EXPECT_EQ(System(effect, "B").StartColor(), sky);
  EXPECT_EQ(System(effect, "C").StartColor(), Color(lime.r, lime.g, lime.b, 64 / 255.f));

  // A second tint before the return must not take the first for the template's colours.
  effect.Play(Vec3(0), sky, 0.8f, -2);
  EXPECT_EQ(System(effect, "B").Object().LocalScale(), Vec3(0.8f));
  StepSeconds(1.6f);
  ASSERT_TRUE(IsParked(effect));
  // Colours and scale are back at the template's values after the return, although two plays
  // changed them.
  EXPECT_EQ(System(effect, "A").StartColor(), Color(1, 0, 0, 128 / 255.f));
  EXPECT_EQ(System(effect, "B").StartColor(), Color(0, 1, 0, 1));
  EXPECT_EQ(System(effect, "B").Object().LocalScale(), Vec3(1));
}

TEST_F(ParticleManagerTest, ASingleSystemPlayStartsOnlyThatOneAndReturnsAlsoWhenOutsideTheList) {
  ParticleManager& effect = Lend(sparks);
  effect.PlayOne(Vec3(0), 1, -2);
  Step();
  EXPECT_FALSE(System(effect, "A").IsPlaying());
  EXPECT_TRUE(System(effect, "B").IsPlaying());
  EXPECT_FALSE(System(effect, "C").IsPlaying());
  StepSeconds(1.6f);
  EXPECT_TRUE(IsParked(effect));

  ParticleManager& outside = Lend(sparks);
  // The list has indices 0 to 2, so 3 starts nothing. The effect must still time out, or it would
  // never go back to the pool.
  outside.PlayOne(Vec3(0), 3, -2);
  Step();
  EXPECT_FALSE(System(outside, "A").IsPlaying() || System(outside, "C").IsPlaying());
  StepSeconds(1.6f);
  EXPECT_TRUE(IsParked(outside));
}

TEST_F(ParticleManagerTest, ADefaultBurstPlaysTheChosenSystemsInTheColourAndReturnsAfterItsTime) {
  const Template& burst = AddTemplate("Burst", R"({
    "ItemEffect": {"Shine": "Shine", "Ring": "Ring"},
    "children": [
      {"name": "Shine", "ParticleSystem": {"playOnEnable": false, "burst": 1, "startColor": "#ff000080"}},
      {"name": "Ring", "ParticleSystem": {"playOnEnable": false, "burst": 1}}]})");
  // Zero chooses no system, and the effect still has to return on time.
  for (const int flags : {0, static_cast<int>(ItemEffectType::Shine)}) {
    ItemEffect& effect = *pool.GetObject<ItemEffect>(burst, field);
    effect.Play(Vec3(0, 0, 2), flags, ColorType::None, 1.5f);
    Step();
    // The burst is drawn one unit nearer in depth than the position it is given, 2 - 1 = 1.
    EXPECT_THAT(effect.Object().Position(), IsNear(Vec3(0, 0, 1)));
    EXPECT_EQ(effect.Object().LocalScale(), Vec3(1.5f));
    EXPECT_EQ(effect.Shine->IsPlaying(), flags != 0);
    EXPECT_FALSE(effect.Ring->IsPlaying());
    if (flags) {
      // ColorType::None tints white, and the opacity of 128 from the template stays.
      EXPECT_EQ(effect.Shine->StartColor(), Color(1, 1, 1, 128 / 255.f));
    }
    StepSeconds(1.45f);
    EXPECT_FALSE(IsParked(effect));
    StepSeconds(0.1f);
    EXPECT_TRUE(IsParked(effect));
  }
}

}  // namespace
