// A routine is a coroutine that plays out over many ticks:
//
//   Routine Lamp::Co_Light() {
//     co_await Seconds(kWarmUpTime);
//     co_await Co_Flicker();
//     while (!m_isLit) co_await NextFrame();
//   }
//
// Calling it does nothing yet: hand it to Component::StartRoutine, or await it from another
// routine, which it then runs as a part of.
//
// Take parameters by value, and never make a capturing lambda a routine. g++ 12 destroys an owning
// aggregate or lambda twice when it is a temporary inside a co_await expression: name it first.
#pragma once

#include <algorithm>
#include <coroutine>
#include <utility>

#include "engine/base/handle.h"
#include "engine/scene/clock.h"

enum class TickPhase { FixedStep, AfterUpdates, EndOfFrame };

// Resume when `phase` next comes round, once `ticks` ticks have begun.
struct Wait {
  TickPhase phase = TickPhase::AfterUpdates;
  int ticks = 0;
};

constexpr Wait NextFrame() {
  return {TickPhase::AfterUpdates, 1};
}

// Always waits, if only for a frame.
constexpr Wait Seconds(float seconds) {
  return {TickPhase::AfterUpdates, std::max(1, Clock::TicksFor(seconds))};
}

constexpr Wait EndOfFrame() {
  return {TickPhase::EndOfFrame, 0};
}

constexpr Wait FixedStep() {
  return {TickPhase::FixedStep, 0};
}

class [[nodiscard]] Routine {
 public:
  class promise_type;

  Routine() = default;
  Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(m_frame, other.m_frame);
    return *this;
  }
  ~Routine();

 private:
  friend class RunningRoutine;
  using Frame = std::coroutine_handle<promise_type>;

  explicit Routine(Frame frame) : m_frame(frame) {}

  // Runs to the next wait and gives it; null when the routine is over.
  const Wait* Advance(const bool& isStopped);

  Frame m_frame;
};

class Routine::promise_type {
 public:
  Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
  std::suspend_always initial_suspend() { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { throw; }

  std::suspend_always await_transform(Wait wait) {
    m_wait = wait;
    return {};
  }
  std::suspend_always await_transform(Routine&& inner) {
    m_inner = std::move(inner);
    return {};
  }

 private:
  friend class Routine;

  Wait m_wait;
  Routine m_inner;
};

class Component;

// A routine that was started, as the scheduler keeps it.
class RunningRoutine : public Tracked {
 public:
  RunningRoutine(const Component& owner, Routine routine)
      : m_owner(&owner), m_routine(std::move(routine)) {}

  bool IsDue(TickPhase phase, int64_t tick) const {
    return !m_isStopped && m_phase == phase && m_dueTick <= tick;
  }
  bool IsOwnedBy(const Component& component) const { return m_owner == &component; }
  bool IsStopped() const { return m_isStopped; }

  void Resume();
  void Stop() { m_isStopped = true; }

 private:
  const Component* m_owner;
  Routine m_routine;
  TickPhase m_phase = TickPhase::AfterUpdates;
  int64_t m_dueTick = 0;
  bool m_isStopped = false;
};

// Refers to a started routine. Safe to keep and to use after the routine has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(RunningRoutine& routine) : m_routine(&routine) {}

  bool IsRunning() const { return m_routine && !m_routine->IsStopped(); }

  // A routine that stops itself runs on to its next wait, and ends there.
  void Stop() {
    if (m_routine) m_routine->Stop();
  }

 private:
  Handle<RunningRoutine> m_routine;
};
