/*
 * Plays animations on a small two-bone skeleton and checks its pose, its shown sprites and the
 * vertices it draws. The fixture registers the sprites and Cat.json before building the component,
 * because reading the data looks its sprites up by name. Tests then play or queue animations on
 * numbered tracks, step time at sixty ticks a second and read the pose back.
 */
#include "engine/animation/skeleton.h"

#include "support/engine_test.h"

namespace {

using testing::HasSubstr;

// The body slot names no bone and so takes the bone of its own name. The paw has no sprite until a
// skin gives it one.
constexpr char kCat[] = R"({
    "bones": {"body": {"position": [0, 100]},
              "arm": {"parent": "body", "position": [100, 0], "scale": 2}},
    "slots": {"body": {"sprite": "plain"}, "paw": {"bone": "arm", "position": [50, 0]}},
    "skins": {"red": {"body": "red"}, "gloved": {"paw": "glove"}},
    "animations": {"turn": {"body:rotation": [[0, 0], [1, 90]]},
                   "hop": {"body:offsetY": [[0, 0], [1, 60]], "arm:scaleX": 3},
                   "blush": {"body:sprite": [[0, "plain"], [0.5, "glove"]], "length": 1}}})";

class SkeletonTest : public EngineTest {
 protected:
  SkeletonTest() {
    for (const char* name : {"plain", "red", "glove"}) AddSprite(name, {20, 20});
    resources.AddFile("Cat.json", kCat);
    cat = Build(R"({"Skeleton": {"data": "Cat", "skin": "gloved"}})").GetComponent<Skeleton>();
  }

  // Returns bone 0, the body, which is the root here, so its values are not affected by a parent.
  SkeletonPose::Part Body() const { return cat->Pose().bones[0]; }
  std::string Shown(size_t slot) const { return cat->Pose().slots[slot].sprite->name; }

  Skeleton* cat = nullptr;
};

TEST_F(SkeletonTest, TracksLayerOverTheSetUpPose) {
  cat->Play(0, "turn", {.loop = true, .timeScale = 2});
  cat->Play(1, "hop");
  Step(45);
  // 45 ticks at double speed are 1.5 s, which the loop wraps to 0.5 s, half of the 90 degree turn.
  EXPECT_NEAR(Body().rotation, 45, 0.01);
  // Track 1 runs at normal speed: 0.75 of 60 is 45, added to the set-up height of 100. Scale
  // multiplies instead, so the arm's x is 2 * 3.
  EXPECT_THAT(Body().position, IsNear(Vec2(0, 145)));
  EXPECT_EQ(cat->Pose().bones[1].scale, Vec2(6, 2));

  Step(100);
  // Hop does not loop, yet it holds its last key and stays current until the tracks are cleared.
  EXPECT_EQ(Body().position, Vec2(0, 160));
  EXPECT_NE(cat->Current(1), nullptr);

  cat->ClearTracks();
  EXPECT_EQ(cat->Current(1), nullptr);
  EXPECT_EQ(Body().position, Vec2(0, 100));
}

TEST_F(SkeletonTest, AQueuedAnimationWaitsForTheRunningPass) {
  cat->Queue(0, "turn", {.loop = true});
  Step(90);
  // At 1.5 s turn is halfway through its second pass, so hop must wait until 2 s, which is tick
  // 120. The 29 ticks below stop at 119, one short of the change.
  cat->Queue(0, "hop", {.timeScale = 2});
  Step(29);
  EXPECT_EQ(cat->Current(0)->name, "turn");
  Step(1 + 15);
  EXPECT_EQ(Body().rotation, 0);
  // Hop has run 15 ticks at double speed, or 0.5 s, so its offset is 30.
  EXPECT_THAT(Body().position, IsNear(Vec2(0, 130)));

  cat->Queue(0, "turn");
  // Play replaces the current animation and also drops the queue, or turn would take over once
  // blush had run its second.
  cat->Play(0, "blush");
  Step(200);
  EXPECT_EQ(cat->Current(0)->name, "blush");
}

TEST_F(SkeletonTest, AnimationCoversSkinCoversSlot) {
  EXPECT_EQ(Shown(0), "plain");
  // Red covers the body slot and gloved covers the paw, so the merged skin must show both.
  Skin both{"Both"};
  both.Add(cat->Data().GetSkin("red"));
  both.Add(cat->Data().GetSkin("gloved"));
  cat->SetSkin(both);
  EXPECT_EQ(Shown(0), "red");
  EXPECT_EQ(Shown(1), "glove");

  cat->Play(0, "blush");
  Step(40);
  EXPECT_EQ(Shown(0), "glove");
}

// The given tint decides the colour, here red although the component's own is black.
TEST_F(SkeletonTest, DrawsSlotsWhereTheirBonesCarryThemInTheGivenTint) {
  cat->color = kBlack;
  cat->Play(0, "turn");
  Step(60);

  DrawList list;
  list.Reset({100, 100}, kBlack);
  list.BeginView({Vec2(-10), Vec2(10)});
  Affine toWorld;
  toWorld.origin.x = 5;
  cat->DrawPose(list, toWorld, {1, 0, 0, 1});

  ASSERT_EQ(list.Vertices().size(), 8u);
  Vec2 pawCenter(0);
  // Each slot draws four vertices, so the paw's are the last four. Their mean does not depend on
  // the sprite's size or rotation.
  for (size_t i = 4; i < 8; ++i) pawCenter += Vec2(list.Vertices()[i].position) / 4.f;
  // With the body turned by 90 degrees, the arm lies at 100 + 100 and the paw 50 * 2 further up,
  // at height 300. That is 3 world units, with x moved by 5. The view reaches 10 units each way,
  // hence the factor.
  EXPECT_THAT(pawCenter * 10.f, IsNear(Vec2(5, 3)));
  EXPECT_THAT(list.Vertices()[4].color, testing::ElementsAre(255, 0, 0, 255));
}

TEST_F(SkeletonTest, RefusesUnknownNames) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"bone": {}})", "Bad.json: bone: unknown field"},
      {R"({"bones": {"a": {"parent": "a"}}})", R"(bones.a: there is no bone "a")"},
      {R"({"bones": {"a": {"sprite": "red"}}})", "bones.a.sprite: unknown field"},
      {R"({"slots": {"a": {}}})", R"(slots.a: there is no bone "a")"},
      {R"({"skins": {"red": {"a": "red"}}})", R"(skins.red.a: there is no slot "a")"},
      {R"({"bones": {"a": {}}, "slots": {"a": {"sprite": "blue"}}})", R"(no Sprite "blue")"},
      {R"({"bones": {"a": {}}, "animations": {"b": {"a:alpha": 0}}})", R"(no slot "a")"},
      {R"({"animations": {"b": {"a:spin": 0}}})", R"(b.a:spin: there is no property "spin")"},
  };
  for (const auto& [text, message] : cases) {
    // The same name is used for each case, so the new text must replace the old and a failed Get
    // must leave nothing cached.
    resources.AddFile("Bad.json", text);
    EXPECT_THAT(DataErrorOf([&] { resources.Get<SkeletonData>("Bad"); }), HasSubstr(message));
  }

  EXPECT_THAT(DataErrorOf([&] { Build(R"({"Skeleton": {"data": "Cat", "skin": "blue"}})"); }),
              HasSubstr(R"(Skeleton: there is no skin "blue")"));
  EXPECT_EQ(DataErrorOf([&] { cat->Queue(0, "fly"); }), R"(Cat.json: there is no animation "fly")");
  // A refused name must leave the track empty.
  EXPECT_EQ(cat->Current(0), nullptr);
}

}  // namespace
