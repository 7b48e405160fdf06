/*
 * Lends instances from a pool, returns them in several ways and checks what the next borrower
 * gets. Returned instances wait under one switched-off child of the pool, and the next Lend of the
 * same template hands them out again. Timed effects return by themselves, which the tests count in
 * frames: half a second is 30 steps. The last test covers what survives a stage change and low
 * memory.
 */
#include "game/core/object_pool.h"

#include "engine/scene/component_types.h"
#include "engine/tween/tween.h"
#include "game/board/board.h"
#include "game/effects/effect_manager.h"
#include "support/engine_test.h"

namespace {

class ObjectPoolTest : public EngineTest {
 protected:
  SceneObject& Lend(const Template& source) { return pool.GetObject(source, field); }
  // Under the pool's one switched-off object.
  bool IsParked(const SceneObject& instance) const {
    const SceneObject* parking = instance.Parent();
    return parking && parking->Parent() == &pool.Object() && !parking->IsActiveSelf() &&
           !instance.IsActiveSelf();
  }

  ObjectPool& pool = Root().AddChild("Pool").AddComponent<ObjectPool>();
  SceneObject& field = Build(R"({"position": [3, 4]})");
  const Template& piece = AddTemplate("Piece", "{}");
  const Template& spark = AddTemplate("Spark", R"({"EffectRestore": {"RestoreTime": 0.5}})");
};

TEST_F(ObjectPoolTest, LendsTheFirstFreeInstanceAndGrowsWhenAllAreBusy) {
  SceneObject& first = Lend(piece);
  SceneObject& second = Lend(piece);
  EXPECT_THAT(first.Position(), IsNear(Vec3(3, 4, 0)));
  // The first instance takes the field's position, but one added because all were busy sits at the
  // world's origin. A borrower that needs a certain place must set it.
  EXPECT_THAT(second.Position(), IsNear(Vec3(0)));
  EXPECT_FALSE(pool.CreatePool(&piece, 5));

  // Switching an instance off frees it just as Restore does. Restoring the first twice must count
  // once, or the next two loans would both be that instance.
  second.SetActive(false);
  pool.Restore(first);
  pool.Restore(first);
  EXPECT_EQ(&Lend(piece), &first);
  EXPECT_EQ(&Lend(piece), &second);

  // A destroyed instance must drop out of the pool. With the first still on loan, the next one has
  // to be new.
  second.Destroy();
  EXPECT_TRUE(Lend(piece).IsActive());
  EXPECT_TRUE(pool.Object().Find("Parked")->Children().empty());
}

TEST_F(ObjectPoolTest, AReturnedInstanceComesBackUnscaledUnturnedAndStill) {
  SceneObject& instance = Lend(piece);
  instance.SetLocalRotation(30);
  tween::Scale(instance, Vec3(3), 1);
  Step(10);
  pool.Restore(instance);

  ASSERT_EQ(&Lend(piece), &instance);
  // Steps on while the old one-second tween would still be running: resetting the scale without
  // stopping the tween would show here.
  Step(10);
  EXPECT_EQ(instance.LocalScale(), Vec3(1));
  EXPECT_EQ(instance.Rotation(), 0);
}

TEST_F(ObjectPoolTest, ATimedReturnBelongsToOneLending) {
  const std::function<void(SceneObject&)> earlyReturns[] = {
      [&](SceneObject& instance) { pool.Restore(instance); },
      [&](SceneObject& instance) { instance.SetActive(false); },
      [&](SceneObject&) { pool.Restore_Obj(spark); }, [&](SceneObject&) { pool.Restore_All(); }};
  for (const auto& returnEarly : earlyReturns) {
    SceneObject& instance = Lend(spark);
    // After 20 of its 30 frames the early return must cancel the timer. A leftover one would end
    // the next loan after 10 frames, not 30.
    Step(20);
    returnEarly(instance);

    ASSERT_EQ(&Lend(spark), &instance);
    Step(29);
    EXPECT_TRUE(instance.IsActive());
    Step();
    EXPECT_TRUE(IsParked(instance));
  }
}

TEST_F(ObjectPoolTest, AnAnimatedObjectPlaysItsClipOnceInEveryLending) {
  const Template& banner = AddTemplate("Banner", R"({"AnimatorRestore": {}, "children": [
    {"name": "Word", "Animator": {"states": {"Grow": {"scale": [[0, 0], [0.25, 1]]}}}}]})");
  for (int lending = 0; lending < 2; ++lending) {
    SceneObject& instance = Lend(banner);
    EXPECT_EQ(instance.Find("Word")->LocalScale().x, 0);
    // The clip lasts 0.25 seconds, or 15 frames: the banner is still out after 14 and parked after
    // the next.
    Step(14);
    EXPECT_TRUE(instance.IsActive());
    Step();
    EXPECT_TRUE(IsParked(instance));
  }
}

TEST_F(ObjectPoolTest, AnEffectReturnsInTimeFromUnderAPieceThatHasGone) {
  SceneObject& carrier = Lend(piece);
  SceneObject& effect = pool.GetObject(spark, carrier);
  // The effect is now under a switched-off parent, so its timer must run without the effect being
  // active in the scene.
  pool.Restore(carrier);
  StepSeconds(0.5f);
  EXPECT_TRUE(IsParked(effect));
}

TEST_F(ObjectPoolTest, AStageChangeSparesTheCellsAndTheWarmPools) {
  engine.GetComponentTypes().Add<Board>();
  Root().AddComponent<EffectManager>().PF_DefaultEffect = &spark;
  const Handle cell = &Lend(AddTemplate("Cell", R"({"Board": {}})"));
  // Sparks are the EffectManager's default effect, which makes theirs a warm pool; pieces have no
  // such protection.
  const Handle warm = &Lend(spark);
  const Handle reused = &Lend(piece);
  const Handle leftOver = &Lend(piece);
  Step();

  pool.Restore_All();
  // Takes the first free piece, which is the one called reused, and leaves leftOver parked.
  Lend(piece);
  engine.memoryUsageChanged.Emit(MemoryUsage::High);
  Step();
  EXPECT_TRUE(leftOver);

  // High memory use spares the parked piece, critical use destroys it. The frame stepped after
  // each signal lets a destruction take effect before the handle is read.
  engine.memoryUsageChanged.Emit(MemoryUsage::Critical);
  Step();
  EXPECT_FALSE(leftOver);
  EXPECT_TRUE(IsParked(*warm));
  EXPECT_TRUE(cell->IsActive());
  EXPECT_TRUE(reused->IsActive());
}

}  // namespace
