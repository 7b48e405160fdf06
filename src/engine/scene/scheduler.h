// Runs what components have asked for: their per-tick hooks, their routines and their timed calls.
// Each kind runs in the order it came, and may add or end others while it does.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/action.h"
#include "engine/scene/component.h"

class Scheduler {
 public:
  // Signs a component that has just been enabled up for the hooks it has.
  void Enlist(Component& component);
  void RunHooks(TickHook hook);

  RoutineHandle StartRoutine(const Component& owner, Routine routine);
  void StopRoutines(const Component& owner);
  void ResumeRoutines(TickPhase phase);

  void AddCall(const Component& owner, float seconds, Action call);
  void CancelCalls(const Component& owner);
  void RunDueCalls();

  bool HasWorkOf(const Component& owner) const;

  // Frees what has ended. Only while none of it is running.
  void Sweep();

 private:
  struct TimedCall {
    const Component* owner;
    int64_t dueTick;
    Action call;  // Empty once it has run or was cancelled.
  };

  std::vector<Handle<Component>> m_hooked[kTickHookCount];
  std::vector<std::unique_ptr<RunningRoutine>> m_routines;
  std::vector<TimedCall> m_calls;
};
