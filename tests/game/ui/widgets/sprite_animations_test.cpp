/*
 * Plays three one-letter sprites through the frame animations and compares the letters seen tick
 * by tick with an expected string. Make builds the object under test and Watch reads and steps it,
 * so time moves on between one check and the next.
 */
#include "game/ui/widgets/sprite_animations.h"

#include <fmt/core.h>

#include "engine/animation/sprite_holder.h"
#include "engine/render/sprite_mask.h"
#include "support/engine_test.h"

namespace {

class SpriteAnimationTest : public EngineTest {
 protected:
  SpriteAnimationTest() {
    for (const char* name : {"a", "b", "c"}) AddSprite(name, {8, 8});
  }

  template <class T>
  T& Make(std::string_view fields, std::string_view beside = R"("SpriteRenderer": {})") {
    // The type's name becomes the component's key. Both arguments are pasted in after a comma, so
    // neither may be empty.
    object = &Build(fmt::format(R"({{"{}": {{"frames": ["a", "b", "c"], {}}}, {}}})", TypeName<T>(),
                                fields, beside));
    return *object->GetComponent<T>();
  }

  // One letter for each tick, "-" for no sprite.
  std::string Watch(int ticks) {
    std::string seen;
    // The sprite is read before the step, so the first letter is the state before any time passes.
    for (int i = 0; i < ticks; ++i, Step()) {
      const Sprite* sprite = SpriteOf(*FindSpriteHolder(*object));
      seen += sprite ? sprite->name : "-";
    }
    return seen;
  }

  SceneObject* object = nullptr;
};

TEST_F(SpriteAnimationTest, RateAndLoopDecideTheFrames) {
  // With 60 ticks a second, a rate of 30 holds each frame for two ticks. A negative rate starts at
  // the last frame and runs backwards, and 0 stays on the first.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {R"("frameRate": 30)", R"("SpriteRenderer": {})", "aabbccaa"},
      {R"("frameRate": -30)", R"("Image": {})", "ccbbaacc"},
      {R"("frameRate": -60, "loop": false)", R"("SpriteMask": {})", "cbaaaaaa"},
      {R"("frameRate": 0)", R"("Image": {})", "aaaaaaaa"},
  };
  for (const auto& [fields, holder, expected] : cases) {
    Make<FrameAnimation>(fields, holder);
    EXPECT_EQ(Watch(8), expected) << fields;
  }
  EXPECT_FALSE(Make<FrameAnimation>(R"("loop": true)", R"("name": "Bare")").IsEnabled());
}

TEST_F(SpriteAnimationTest, TheCallbackRunsOnceAtTheEnd) {
  auto& animation = Make<UI2DSpriteAnimationEx>(R"("loop": false, "enabled": false)");
  int ends = 0;
  animation.Play([&] { ++ends; });
  EXPECT_EQ(Watch(6), "aaabbb");
  animation.Play();
  // Eight of the nine ticks have passed here, three for each frame, so the callback is due on the
  // next step.
  EXPECT_EQ(Watch(2), "cc") << "a running animation is not rewound";
  EXPECT_EQ(ends, 0);
  Step();
  EXPECT_EQ(ends, 1);

  animation.Play();
  EXPECT_EQ(Watch(12), "aaabbbcccccc");
  // The callback went with the run it was given to; a replay without one does not call it again.
  EXPECT_EQ(ends, 1);
}

TEST_F(SpriteAnimationTest, ACallbackMayChainAnotherAndStopDropsIt) {
  auto& animation = Make<UI2DSpriteAnimationEx>(R"("loop": false, "frameRate": 60)");
  int ends = 0;
  // The inner Play is called while the first run is ending, and its callback has to survive that.
  // Three ticks for each run bring the second end within the seven watched.
  animation.Play([&] { animation.Play([&] { ++ends; }); });
  EXPECT_EQ(Watch(7), "abcabcc");
  EXPECT_EQ(ends, 1);

  animation.Play([&] { ++ends; });
  animation.Stop();
  EXPECT_EQ(Watch(2), "--");
  animation.Play();
  Step(10);
  EXPECT_EQ(ends, 1);
}

TEST_F(SpriteAnimationTest, TheMaskFollowsAndEmptiesOnPause) {
  auto& animation = Make<UI2DSpriteAnimationWithMask>(R"("frameRate": 60)",
                                                      R"("SpriteRenderer": {}, "SpriteMask": {})");
  const SpriteMask& mask = *object->GetComponent<SpriteMask>();
  Step();
  EXPECT_EQ(mask.sprite, animation.frames[1]);
  animation.Pause();
  EXPECT_EQ(Watch(2), "bb");
  // Pausing leaves the renderer on its frame and empties only the mask; the reset below fills it
  // again without a step.
  EXPECT_EQ(mask.sprite, nullptr);
  animation.ResetToBeginning();
  EXPECT_EQ(mask.sprite, animation.frames[0]);
}

}  // namespace
