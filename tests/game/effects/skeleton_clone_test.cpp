/*
 * Plays a flash over a skeleton and drives interface skeletons through switching on and off. The
 * flash test lends a sign effect whose marked sprite has a skeleton below it, and follows the
 * cloned drawing from its creation to its removal. The interface test builds a window for each
 * play type and reads track 0 to see whether an animation runs. Both use one small skeleton that
 * is registered as a file by the fixture.
 */
#include "game/effects/skeleton_clone.h"

#include "game/core/object_pool.h"
#include "game/effects/sign_effect.h"
#include "game/effects/spine_ani_play.h"
#include "support/engine_test.h"

namespace {

// The single animation turns the body from 0 to 90 degrees within one second.
constexpr char kBear[] = R"({
    "bones": {"body": {}},
    "slots": {"body": {"sprite": "plain"}},
    "animations": {"wave": {"body:rotation": [[0, 0], [1, 90]]}}})";

class SkeletonCloneTest : public EngineTest {
 protected:
  // The slot of the skeleton names the sprite "plain", and templates refer to the file as "Bear",
  // without its ending.
  SkeletonCloneTest() {
    AddSprite("plain", {20, 20});
    resources.AddFile("Bear.json", kBear);
  }
  // Clones are known by the end of their name. One that is destroyed but still in the list of
  // children is passed over, so it does not count as left behind.
  std::vector<const SceneObject*> Ghosts(const SceneObject& effect) const {
    std::vector<const SceneObject*> found;
    for (const auto& child : effect.Children()) {
      if (child->Name().ends_with(" Ghost") && !child->IsDestroyed()) found.push_back(child.get());
    }
    return found;
  }

  ObjectPool& pool = Root().AddChild("Pool").AddComponent<ObjectPool>();
  const Template& sign = AddTemplate("Sign", R"({"SignEffect": {"m_Sr": "Flash"},
      "children": [{"name": "Flash", "SpriteRenderer": {}}]})");
};

TEST_F(SkeletonCloneTest, AFlashOnASkeletonTintsAClonedDrawingAndLeavesNoneBehind) {
  SceneObject& piece = Build(R"({"position": [1, 2, 0], "SpriteRenderer": {},
      "children": [{"name": "Body", "Skeleton": {"data": "Bear"}}]})");
  SpriteRenderer& marked = *piece.GetComponent<SpriteRenderer>();
  Skeleton& bear = *piece.Find("Body")->GetComponent<Skeleton>();

  // Playing twice would reveal a clone that outlived the first flash, as exactly one is allowed
  // each time.
  for (int play = 0; play < 2; ++play) {
    SignEffect& effect = *pool.GetObject<SignEffect>(sign, Root());
    effect.Play(marked, 0.5f, 1);
    EXPECT_FALSE(effect.m_Sr->Object().IsActiveSelf()) << "no sprite copy over a skeleton";
    ASSERT_EQ(Ghosts(effect.Object()).size(), 1u);
    SkeletonClone& clone = *effect.Object().GetComponent<SkeletonClone>();
    ASSERT_TRUE(clone.CloneRenderer());
    // The clone draws from the piece's own skeleton, and lies 0.01 off it in depth.
    EXPECT_EQ(clone.CloneRenderer()->source.Get(), &bear);
    EXPECT_THAT(clone.CloneRenderer()->Object().Position(), IsNear(Vec3(1, 2, -0.01f)));

    const float dark = clone.CloneRenderer()->color.r;
    StepSeconds(0.1f);
    EXPECT_GT(clone.CloneRenderer()->color.r, dark + 0.5f);
    // 0.55 s in all, past the flash's 0.5 s.
    StepSeconds(0.45f);
    Step();
    EXPECT_FALSE(effect.Object().IsActiveSelf());
    EXPECT_TRUE(Ghosts(effect.Object()).empty());
  }
}

TEST_F(SkeletonCloneTest, AnInterfaceSkeletonStartsAsToldAndAlwaysReturnsToItsRestPose) {
  struct Case {
    const char* playType;
    bool plays;
  };
  // The first time on, both onEnable and onStart play. After the window has been off and on again
  // only onEnable does, because a start happens once. Switching off clears the track in each case.
  for (const Case c : {Case{"onEnable", true}, Case{"onStart", true}, Case{"none", false}}) {
    SceneObject& window = Build(R"({"Skeleton": {"data": "Bear", "startingAnimation": "wave"},
        "SpineAniPlay": {"skeletonGraphic": ".", "loop": true, "playType": ")" +
                                std::string(c.playType) + R"("}})");
    Skeleton& bear = *window.GetComponent<Skeleton>();
    Step();
    EXPECT_EQ(bear.Current(0) != nullptr, c.plays) << c.playType;

    window.SetActive(false);
    EXPECT_EQ(bear.Current(0), nullptr) << c.playType;
    window.SetActive(true);
    Step();
    EXPECT_EQ(bear.Current(0) != nullptr, std::string(c.playType) == "onEnable") << c.playType;
  }

  SceneObject& unknown = Build(R"({"Skeleton": {"data": "Bear"},
      "SpineAniPlay": {"skeletonGraphic": "."}})");
  Skeleton& bear = *unknown.GetComponent<Skeleton>();
  // The data has no animation of this name, and Play has to leave the track empty instead of
  // failing.
  bear.startingAnimation = "dance";
  unknown.GetComponent<SpineAniPlay>()->Play();
  EXPECT_EQ(bear.Current(0), nullptr);
}

}  // namespace
