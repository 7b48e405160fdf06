/*
 * Checks when a component's coroutines and timed calls resume, and what ends them. The routines
 * write to notes with the current tick in front, so one expected list proves both order and
 * timing. Time moves when a test calls Step, at 60 ticks to the second, and what runs before the
 * first Step is noted under tick 0.
 */
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Actor : public Component {};

class RoutineTest : public EngineTest {
 protected:
  void Note(const std::string& what) { notes.push_back(std::to_string(Clock::Tick()) + what); }

  // Both parameters are taken by value, so they live in the coroutine's frame; a reference to a
  // caller's temporary would dangle after the first wait.
  Routine Co_NoteAfter(Wait wait, std::string what) {
    co_await wait;
    Note(what);
  }

  Routine Co_Story() {
    Note("begin");
    co_await Co_NoteAfter(NextFrame(), "frame");
    co_await Co_NoteAfter(EndOfFrame(), "end of frame");
    co_await Co_NoteAfter(FixedStep(), "fixed step");
    co_await Co_NoteAfter(Seconds(0.1f), "a tenth of a second, in a text too long to be inline");
    co_await Co_NoteAfter(Seconds(0), "no time");
  }

  Routine Co_Blink(std::shared_ptr<int> held) {
    co_await NextFrame();
    // Off and on again within one run still ends the routine, but it goes on to its next co_await,
    // so the note below is made.
    object.SetActive(false);
    object.SetActive(true);
    Note("blinked " + std::to_string(*held));
    co_await NextFrame();
    Note("too late");
  }

  Routine Co_SwitchOff() {
    object.SetActive(false);
    co_return;
  }

  Routine Co_SwitchOffInside() {
    // The inner routine ends without waiting, and this co_await is then the point where the outer
    // one stops.
    co_await Co_SwitchOff();
    Note("too late");
  }

  std::vector<std::string> notes;
  SceneObject& object = Root().AddChild("Actor");
  Actor& actor = object.AddComponent<Actor>();
};

TEST_F(RoutineTest, RunsAtOnceAndResumesWhenItsWaitsSay) {
  const RoutineHandle story = actor.StartRoutine(Co_Story());
  // The fixed step comes in tick 2, and 0.1 seconds are 6 ticks more, which makes 8. A wait of no
  // time still takes until tick 9.
  Step(8);
  EXPECT_TRUE(story.IsRunning());
  Step();
  EXPECT_FALSE(story.IsRunning());
  EXPECT_THAT(notes, ElementsAre("0begin", "1frame", "1end of frame", "2fixed step",
                                 testing::StartsWith("8a tenth"), "9no time"));
}

TEST_F(RoutineTest, OneThatDeactivatesItsOwnObjectEndsAtItsNextWait) {
  const auto held = std::make_shared<int>(7);
  actor.StartRoutine(Co_Blink(held));
  Step(5);
  EXPECT_THAT(notes, ElementsAre("1blinked 7"));
  // The frame held the second reference, so a count of 1 shows that the frame is gone.
  EXPECT_EQ(held.use_count(), 1);

  notes.clear();
  actor.StartRoutine(Co_SwitchOffInside());
  // The object is already inactive here, so the story does not even note its beginning.
  actor.StartRoutine(Co_Story());
  Step(5);
  EXPECT_THAT(notes, IsEmpty());
}

TEST_F(RoutineTest, EndsWithItsHandleItsAncestorsAndItsScopeButNotWithItsComponent) {
  // Each ending is applied while the routine waits for the next frame. Destroying comes last, as
  // the later rounds would need the actor.
  const std::pair<std::string, std::function<void(RoutineHandle)>> endings[] = {
      {"disabled", [&](RoutineHandle) { actor.SetEnabled(false); }},
      {"stopped", [&](RoutineHandle routine) { routine.Stop(); }},
      {"scope", [&](RoutineHandle) { Root().EndScope(); }},
      {"ancestor", [&](RoutineHandle) { Root().SetActive(false), Root().SetActive(true); }},
      {"destroyed", [&](RoutineHandle) { object.Destroy(); }}};
  for (const auto& [name, end] : endings) {
    end(actor.StartRoutine(Co_NoteAfter(NextFrame(), name)));
    Step();
  }
  EXPECT_THAT(notes, ElementsAre("1disabled"));
}

TEST_F(RoutineTest, TimedCallsEndWithTheirObjectButNotWithOneThatTheyOnlyHangUnder) {
  Actor& part = object.AddChild("Part").AddComponent<Actor>();
  // Hangs under object, but object's deactivation does not end its calls as it does those of part.
  Actor& guest = Build("{}", object).AddComponent<Actor>();
  actor.CallAfter(0.05f, [&] { Note("first"); });
  actor.CallAfter(0.5f, [&] { Note("own"); });
  part.CallAfter(0.5f, [&] { Note("part"); });
  guest.CallAfter(0.5f, [&] { Note("guest"); });

  Step(10);
  object.SetActive(false);
  part.CallAfter(0.1f, [&] { Note("while off"); });
  object.SetActive(true);
  Step(60);
  // The calls due at tick 30 were dropped at tick 10, and switching on again does not bring them
  // back. One asked for while off is not run later either.
  EXPECT_THAT(notes, ElementsAre("3first", "30guest"));
}

}  // namespace
