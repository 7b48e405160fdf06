/*
 * Keeps three lists, of hooked components, routines and timed calls, and walks them by index
 * because what runs may append to them. Stopping or cancelling only marks an entry, so positions
 * hold during a walk, and Sweep later erases the marked ones.
 */
#include "engine/scene/scheduler.h"

void Scheduler::Enlist(Component& component) {
  for (int hook = 0; hook < kTickHookCount; ++hook) {
    Component::HookState& state = component.m_hooks[hook];
    if (state != Component::HookState::Unlisted) continue;
    state = Component::HookState::Listed;
    m_hooked[hook].push_back(&component);
  }
}

// The list grows while it is walked, and is compacted on the way.
void Scheduler::RunHooks(TickHook hook) {
  auto& list = m_hooked[static_cast<int>(hook)];
  size_t kept = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    // A component enlisted by a running hook is reached in this same pass, since the size is read
    // again each time. If the second of three returns false, the third moves to slot 1 and two
    // remain.
    const Handle<Component> component = std::exchange(list[i], nullptr);
    if (component && component->RunHook(hook)) list[kept++] = component;
  }
  list.resize(kept);
}

RoutineHandle Scheduler::StartRoutine(const Component& owner, Routine routine) {
  m_routines.push_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
  // Resume may start further routines and make the vector reallocate; the reference stays good
  // because the routine itself lives on the heap.
  RunningRoutine& running = *m_routines.back();
  running.Resume();
  return RoutineHandle(running);
}

void Scheduler::StopRoutines(const Component& owner) {
  for (const auto& routine : m_routines) {
    if (routine->IsOwnedBy(owner)) routine->Stop();
  }
}

void Scheduler::ResumeRoutines(TickPhase phase) {
  const int64_t tick = Clock::Tick();
  // The count is fixed up front, so a routine started during the pass, which StartRoutine has
  // already resumed once, waits for the next.
  for (size_t i = 0, count = m_routines.size(); i < count; ++i) {
    if (m_routines[i]->IsDue(phase, tick)) m_routines[i]->Resume();
  }
}

void Scheduler::AddCall(const Component& owner, float seconds, Action call) {
  m_calls.push_back({&owner, Clock::Tick() + Clock::TicksFor(seconds), std::move(call)});
}

void Scheduler::CancelCalls(const Component& owner) {
  for (TimedCall& timed : m_calls) {
    if (timed.owner == &owner) timed.call = nullptr;
  }
}

void Scheduler::RunDueCalls() {
  const int64_t tick = Clock::Tick();
  for (size_t i = 0, count = m_calls.size(); i < count; ++i) {
    // The action is moved out before it runs, so it survives a reallocation when it adds calls,
    // and HasWorkOf no longer counts it.
    if (m_calls[i].call && m_calls[i].dueTick <= tick) std::exchange(m_calls[i].call, nullptr)();
  }
}

bool Scheduler::HasWorkOf(const Component& owner) const {
  const auto isRunning = [&](const auto& it) { return it->IsOwnedBy(owner) && !it->IsStopped(); };
  const auto isPending = [&](const TimedCall& timed) {
    return timed.owner == &owner && timed.call;
  };
  return std::ranges::any_of(m_routines, isRunning) || std::ranges::any_of(m_calls, isPending);
}

void Scheduler::Sweep() {
  std::erase_if(m_routines, [](const auto& routine) { return routine->IsStopped(); });
  std::erase_if(m_calls, [](const TimedCall& timed) { return !timed.call; });
}
