/*
 * Runs tweens on one object and its component and compares the positions, values and callback
 * notes they leave with numbers worked out by hand. A test makes its tweens, moves the clock with
 * `Step` or `Track`, then reads the object's x or `notes`. Lengths are given through `Ticks` where
 * the value after a single tick matters. The notes carry the tick number since the start of the
 * test, so they depend on the steps taken before; sixty ticks make a second.
 */
#include "engine/tween/tween.h"

#include "engine/base/curve.h"
#include "engine/render/renderer.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

static_assert(std::is_trivially_copyable_v<Tween>, "a routine may hold one in a co_await");

namespace {

// Draws nothing. It lends the tests a colour to fade, a place to start routines, and a target that
// can be told apart from its object.
class Glow : public Renderer {
  void Draw(DrawList&) const override {}
};

class TweenTest : public EngineTest {
 protected:
  // A callback that notes the tick in which it runs.
  Action Note(std::string what) {
    // The tick is read when the callback runs, not when it is made, and comes first: "done" in
    // tick 20 is noted as "20done".
    return [=, this] { notes.push_back(std::to_string(Clock::Tick()) + what); };
  }

  Tween Slide(float x, float seconds) {
    return tween::LocalMoveX(object, x, seconds).SetEase(Ease::Linear);
  }

  // The object's x after each of the next ticks.
  std::vector<int> Track(int ticks) {
    std::vector<int> track;
    for (int i = 0; i < ticks; ++i) {
      Step();
      track.push_back(std::lround(object.LocalPosition().x));
    }
    return track;
  }

  static float Ticks(float count) { return count * Clock::kTickSeconds; }

  Routine Co_SlideAndWait(float seconds) {
    co_await NextFrame();
    const Tween slide = Slide(1, seconds);
    co_await Seconds(seconds);
    notes.push_back(slide.IsActive() ? "running" : "over");
  }

  std::vector<std::string> notes;
  // Has to stay above `glow`, whose initialiser adds a component to it.
  SceneObject& object = Root().AddChild("Object");
  Glow& glow = object.AddComponent<Glow>();
};

TEST(EaseTest, EveryEaseRunsWithoutAJumpAndKeepsItsShape) {
  for (const auto& [value, name] : EnumEntries<Ease>()) {
    const auto at = [&](int i) { return Eased(static_cast<Ease>(value), i / 10000.f); };
    for (int i = 0; i < 10000; ++i) ASSERT_NEAR(at(i), at(i + 1), 0.02f) << name << " " << i;
    if (name != "Linear") {
      // A quarter of the way, a slow start lies below the straight line and a fast one does not.
      // Any name that begins with "In" counts as a slow start.
      EXPECT_EQ(at(2500) < 0.25f, name.starts_with("In")) << name;
    }
  }
  EXPECT_NEAR(Eased(Ease::OutBack, 0.58f), 1.1f, 0.005f);
  EXPECT_NEAR(Eased(Ease::OutBounce, 4 / 11.f), 1, 1e-4f);
}

TEST_F(TweenTest, TakesAsManyStepsAsAWaitTakesTicksAndEndsExactly) {
  // 0.01 s is less than a tick, and 0.30013 s lies just past the 18 ticks of 0.3 s, so tweens and
  // waits have to round their lengths alike.
  for (const float seconds : {0.f, 0.01f, 0.1f, 0.15f, 0.3f, 0.30013f, 0.7f, 21.f}) {
    int steps = 0;
    tween::Scale(object, seconds + 0.1f, seconds).OnUpdate([&] { ++steps; });
    StepSeconds(seconds + 1);
    EXPECT_EQ(steps, Seconds(seconds).ticks) << seconds;
    EXPECT_EQ(object.LocalScale(), Vec3(seconds + 0.1f));
  }
}

TEST_F(TweenTest, IsOverWhenARoutinesEqualWaitEnds) {
  glow.StartRoutine(Co_SlideAndWait(0.3f));
  // One tick for the NextFrame, 18 for the 0.3 s, and one to spare.
  Step(20);
  EXPECT_THAT(notes, ElementsAre("over"));
}

TEST_F(TweenTest, OneMadeInACallbackStartsWithTheNextTick) {
  Slide(2, Ticks(2)).OnComplete([&] { Slide(8, Ticks(2)); });
  // The second slide is made in tick 2 with x at 2, stays put in that tick, and then goes halfway
  // to 5 and on to 8.
  EXPECT_THAT(Track(4), ElementsAre(1, 2, 5, 8));
}

TEST_F(TweenTest, ReadsItsStartAfterItsDelayAndEasesOutByDefault) {
  tween::LocalMoveX(object, 200, Ticks(2)).SetDelay(Ticks(2));
  Step();
  object.SetLocalPosition({100, 0, 0});
  // Tick 2 still belongs to the delay. Halfway, the ease has covered three quarters: 100 + 75 =
  // 175, where a start read before the move would have given 150.
  EXPECT_THAT(Track(3), ElementsAre(100, 175, 200));

  const Curve thereAndBack({{0, 0}, {0.5f, 1}, {1, 0}});
  tween::LocalMoveX(object, 300, Ticks(4)).SetEase(thereAndBack);
  EXPECT_THAT(Track(4), ElementsAre(250, 300, 250, 200));
}

TEST_F(TweenTest, Loops) {
  Slide(2, Ticks(2)).SetLoops(2, LoopType::Yoyo).SetDelay(Ticks(1)).OnComplete(Note("yoyo"));
  // The delay is spent once, before the first pass: 0 in tick 1, up in ticks 2 and 3, down in 4
  // and 5.
  EXPECT_THAT(Track(6), ElementsAre(0, 1, 2, 1, 0, 0));
  Slide(9, 0).SetLoops(2, LoopType::Yoyo).OnComplete(Note("no time"));
  EXPECT_THAT(Track(1), ElementsAre(0));
  Slide(3, Ticks(3)).SetLoops(kEndlessLoops).OnComplete(Note("endless"));
  EXPECT_THAT(Track(7), ElementsAre(1, 2, 3, 1, 2, 3, 1));
  EXPECT_THAT(notes, ElementsAre("5yoyo", "7no time"));
}

TEST_F(TweenTest, PausesRewindsAndPlaysBackwards) {
  const Tween slide = Slide(4, Ticks(4)).SetDelay(Ticks(1)).OnComplete(Note("done"));
  Step(3);
  slide.Pause();
  EXPECT_THAT(Track(2), ElementsAre(2, 2));
  slide.PlayBackwards();
  // Going back runs through the delay too and then rests at the start without completing, so
  // playing forward again spends one tick at 0 before x moves.
  EXPECT_THAT(Track(5), ElementsAre(1, 0, 0, 0, 0));
  slide.PlayForward();
  EXPECT_THAT(Track(3), ElementsAre(0, 1, 2));
  slide.Rewind();
  EXPECT_THAT(Track(2), ElementsAre(0, 0));
  slide.PlayForward();
  EXPECT_THAT(Track(5), ElementsAre(0, 1, 2, 3, 4));
  EXPECT_THAT(notes, ElementsAre("20done"));
}

TEST_F(TweenTest, ARetargetedValueStartsAfreshFromWhereItIs) {
  std::vector<float> shown;
  const Tween count = tween::Value(glow, 0, 10, Ticks(2), [&](float v) { shown.push_back(v); });
  count.SetEase(Ease::Linear).OnComplete(Note("done"));
  Step();
  count.Retarget(25);
  Step(3);
  EXPECT_THAT(shown, ElementsAre(5, 15, 25));
  EXPECT_THAT(notes, ElementsAre("3done"));
}

TEST_F(TweenTest, MovesInTheWorldLeaveOtherAxesFreeAndRelativeOnesAddUp) {
  Root().SetLocalScale(2);
  tween::MoveX(object, 4, 0.1f);
  tween::MoveY(object, 6, 0.2f);
  StepSeconds(0.2f);
  EXPECT_THAT(object.Position(), IsNear(Vec3(4, 6, 0)));

  // Both add their share to the same position while they overlap, whatever their eases: 4 + 3 - 1
  // = 6 and 6 + 1 + 1 = 8.
  tween::MoveBy(object, {3, 1, 0}, 0.5f).SetEase(Ease::Linear);
  tween::MoveBy(object, {-1, 1, 0}, 0.5f).SetEase(Ease::OutBack);
  StepSeconds(0.5f);
  EXPECT_THAT(object.Position(), IsNear(Vec3(6, 8, 0)));

  tween::Jump(object, {0, 0, -1}, 2, Ticks(2)).SetEase(Ease::Linear);
  Step();
  // Halfway from (6, 8, 0) to (0, 0, -1) is (3, 4, -0.5), and the jump's height of 2 comes on top
  // of y.
  EXPECT_THAT(object.Position(), IsNear(Vec3(3, 6, -0.5f)));
  Step();
  EXPECT_THAT(object.Position(), IsNear(Vec3(0, 0, -1)));
}

TEST_F(TweenTest, TurnsTheShortestWayOrAllTheWay) {
  // The expected angles take the start as its equal nearest to zero: 350 counts as -10, so the way
  // to 10 passes 0, and both 360 and -360 count as 0, so a full turn to 360 is at 180 halfway.
  const struct {
    float from, to;
    Turn turn;
    float halfway;
  } cases[] = {{350, 10, Turn::Shortest, 0},
               {10, -10, Turn::Shortest, 0},
               {0, 720, Turn::Full, 360},
               {360, 360, Turn::Full, 180},
               {-360, 360, Turn::Full, 180}};
  for (const auto& [from, to, turn, halfway] : cases) {
    object.SetLocalAngles({0, 180, from});
    tween::Rotate(object, to, Ticks(2), turn).SetEase(Ease::Linear);
    Step();
    EXPECT_EQ(object.LocalAngles(), Vec3(0, 180, halfway)) << from << " to " << to;
    Step();
  }
}

TEST_F(TweenTest, AShakeStaysInReachComesHomeAndLeavesTheGamesChanceAlone) {
  const Vec3 home(5, 6, 7);
  object.SetLocalPosition(home);
  // A copy of the generator, whose next number differs from the original's if the shake draws from
  // it.
  Random untouched = GameRandom();
  for (const int swingsPerSecond : {1, 100}) {
    const Tween shake = tween::Shake(object, 10, 0.3f, swingsPerSecond);
    float farthest = 0;
    while (shake.IsActive()) {
      Step();
      farthest = std::max(farthest, glm::distance(object.LocalPosition(), home));
    }
    EXPECT_THAT(farthest, testing::AllOf(testing::Gt(3), testing::Lt(10.01f)));
    EXPECT_THAT(object.LocalPosition(), IsNear(home));
  }
  EXPECT_EQ(GameRandom().Next(), untouched.Next());
}

TEST_F(TweenTest, OutlivesDeactivationAndIsKilledByItsOwnTargetOrScope) {
  const Tween slide = Slide(1, 1).OnComplete(Note("slide"));
  const Tween fade = tween::Fade(glow, 0, 1).OnComplete(Note("fade"));
  const Tween outside = tween::Scale(Root(), 2, 1).OnComplete(Note("outside"));
  object.SetActive(false);
  Step(30);
  EXPECT_EQ(glow.color, Color(1, 1, 1, 0.25f));

  // Reaches the slide, which is aimed at the object itself. The fade is aimed at its component and
  // lasts until the scope ends.
  tween::Kill(object);
  EXPECT_FALSE(slide.IsActive());
  EXPECT_TRUE(fade.IsActive());
  object.EndScope();
  Step(30);
  EXPECT_EQ(object.LocalPosition().x, 0.5f);
  EXPECT_THAT(notes, ElementsAre("60outside"));
  EXPECT_FALSE(outside.IsActive());
}

TEST_F(TweenTest, DiesWithItsTargetEvenWhenMadeAfterTheDestruction) {
  object.Destroy();
  const Tween step = tween::Scale(Root(), 2, 1);
  // The step is aimed at the root, which lives on, but as part of a sequence on `glow` it goes
  // down with that sequence.
  tween::Sequence(glow).Append(step).OnComplete(Note("sequence"));
  tween::Tint(glow, kBlack, 1).OnComplete(Note("tint"));
  Step(70);
  EXPECT_THAT(notes, IsEmpty());
  EXPECT_FALSE(step.IsActive());
}

TEST_F(TweenTest, ACallbackMayKillAnythingAndStartMore) {
  Tween own, later;
  own = Slide(1, 0).OnComplete(Note("own")).OnUpdate([&, note = Note("killer")] {
    // The callback goes on after killing its own tween, so its captures must outlive that tween
    // until it returns.
    own.Kill();
    later.Kill();
    for (int i = 0; i < 100; ++i) tween::Fade(glow, 0, 1);
    note();
  });
  later = Slide(5, 0).OnComplete(Note("later"));
  EXPECT_THAT(Track(2), ElementsAre(1, 1));
  EXPECT_THAT(notes, ElementsAre("1killer"));

  // Calls on a tween that is over, or on an empty one, do nothing, and the slide to 7 handed to it
  // does not run either.
  own.SetLoops(2).AppendCallback(Note("dead")).Append(Slide(7, 0)).PlayForward();
  Tween().Retarget(1);
  EXPECT_THAT(Track(1), ElementsAre(1));
}

using SequenceTest = TweenTest;

TEST_F(SequenceTest, LaysItsStepsOutOnOneTimeLine) {
  // In ticks: the slide ends at 6, the pause at 18, the inner sequence at 24. The joined fade
  // starts with the inner one at 18, waits 6 and runs twice 6, to 36. Both 0.018 s and 0.02 s fall
  // in tick 2, where time decides the order, not insertion.
  tween::Sequence(object)
      .Append(Slide(1, 0.1f).OnComplete(Note("first")))
      .AppendInterval(0.2f)
      .AppendCallback(Note("after the pause"))
      .Append(tween::Sequence(glow).AppendInterval(0.1f).OnComplete(Note("inner")))
      .Join(tween::Fade(glow, 0, 0.1f).SetLoops(2).SetDelay(0.1f).OnComplete(Note("joined")))
      .InsertCallback(0.02f, Note("b"))
      .InsertCallback(0.018f, Note("a"))
      .InsertCallback(0, Note("at once"))
      .OnComplete(Note("done"));
  tween::Sequence(object).OnComplete(Note("empty"));
  Step(60);
  EXPECT_THAT(notes, ElementsAre("1at once", "1empty", "2a", "2b", "6first", "18after the pause",
                                 "24inner", "36joined", "36done"));
}

TEST_F(SequenceTest, AStepStartsWhereTheOneBeforeItEndedAlsoBetweenTicks) {
  tween::Sequence(object)
      .Insert(Ticks(1.5f), Slide(0, Ticks(1.5f)))
      .Insert(0, Slide(30, Ticks(1.5f)));
  // The later step must read its start after the earlier one has reached 30 at tick 1.5. By tick 2
  // it has gone a third of the way back, to 20.
  EXPECT_THAT(Track(3), ElementsAre(20, 20, 0));
}

TEST_F(SequenceTest, LoopsWithItsCallbacksOnEveryWayForward) {
  for (const LoopType type : {LoopType::Restart, LoopType::Yoyo}) {
    object.SetLocalPosition(Vec3(0));
    tween::Sequence(object)
        .AppendCallback(Note(""))
        .Append(Slide(2, Ticks(2)))
        .Append(tween::MoveBy(object, {5, 0, 0}, Ticks(1)))
        .SetLoops(3, type);
    const std::vector restart{1, 2, 7, 1, 2, 7, 1, 2, 7};
    const std::vector yoyo{1, 2, 7, 2, 1, 0, 1, 2, 7};
    EXPECT_EQ(Track(9), type == LoopType::Yoyo ? yoyo : restart);
  }
  // Restart fires the callback at the start of each three-tick pass. The yoyo begins in tick 10,
  // stays silent on its way back, and fires again in tick 16.
  EXPECT_THAT(notes, ElementsAre("1", "4", "7", "10", "16"));
}

TEST_F(SequenceTest, AKilledStepFallsSilentAndTheRestKeepsItsTiming) {
  tween::Sequence(glow)
      .Append(Slide(4, Ticks(4)).OnComplete(Note("step")))
      .AppendCallback(Note("callback"))
      .Append(Slide(9, Ticks(1)))
      .OnComplete(Note("done"));
  Step();
  // Kills both slides, including the one not yet begun, but not the sequence, which is aimed at
  // `glow`.
  tween::Kill(object);
  EXPECT_THAT(Track(4), ElementsAre(1, 1, 1, 1));
  EXPECT_THAT(notes, ElementsAre("4callback", "5done"));
}

TEST_F(SequenceTest, StopsAtOnceWhenItsOwnCallbackKillsOrRewindsIt) {
  for (const auto stop : {&Tween::Kill, &Tween::Rewind}) {
    const Tween sequence = tween::Sequence(glow);
    // The callback needs the handle, so the sequence is made first and filled afterwards. What
    // follows is due in the same tick and must still not happen.
    sequence.AppendCallback([=] { (sequence.*stop)(); })
        .AppendCallback(Note("next"))
        .Append(Slide(5, 0))
        .OnComplete(Note("done"));
    EXPECT_THAT(Track(2), ElementsAre(0, 0));
  }
  EXPECT_THAT(notes, IsEmpty());
}

}  // namespace
