/*
 * Derives whether a component is live from its stage of life, its own switch and its object, and
 * runs the enable and disable hooks when the answer changes. Life moves forward through Create,
 * MakeReady and Destroy. Routines and timed calls go to the scheduler, with flags kept here that
 * spare it needless searches.
 */
#include "engine/scene/component.h"

#include "engine/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scheduler.h"

void Component::SetEnabled(bool enabled) {
  m_isEnabled = enabled;
  RefreshLive();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!m_object->IsActive()) return {};
  m_mayHaveRoutines = true;
  return TheEngine().GetScheduler().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutines() {
  if (std::exchange(m_mayHaveRoutines, false)) TheEngine().GetScheduler().StopRoutines(*this);
}

void Component::CallAfter(float seconds, Action call) {
  if (!m_object->AcceptsCalls()) return;
  m_mayHaveCalls = true;
  TheEngine().GetScheduler().AddCall(*this, seconds, std::move(call));
}

void Component::CancelCalls() {
  if (std::exchange(m_mayHaveCalls, false)) TheEngine().GetScheduler().CancelCalls(*this);
}

bool Component::IsBusy() const {
  return (m_mayHaveRoutines || m_mayHaveCalls) && TheEngine().GetScheduler().HasWorkOf(*this);
}

void Component::Create() {
  if (m_life != Life::Built) return;
  m_life = Life::Created;
  OnCreate();
}

void Component::MakeReady() {
  if (m_life != Life::Created) return;
  m_life = Life::Ready;
  RefreshLive();
}

void Component::Destroy() {
  const Life life = std::exchange(m_life, Life::Destroyed);
  // A component destroyed before Create has run gets no OnDestroy, so the two hooks stay paired.
  if (life == Life::Created || life == Life::Ready) OnDestroy();
  CancelCalls();
}

void Component::RefreshLive() {
  const bool isLive = m_life == Life::Ready && m_isEnabled && m_object->IsActive();
  if (isLive == m_isLive) return;

  // Set before the hook runs, so that a hook calling SetEnabled compares against the new state.
  m_isLive = isLive;
  if (isLive) {
    TheEngine().GetScheduler().Enlist(*this);
    OnEnable();
  } else {
    OnDisable();
  }
}

bool Component::RunHook(TickHook hook) {
  HookState& state = m_hooks[static_cast<int>(hook)];
  if (!m_isLive) {
    state = HookState::Unlisted;
    return false;
  }
  // Updates wait for OnStart; true keeps the component listed meanwhile.
  if (hook != TickHook::Start && !m_isStarted) return true;

  switch (hook) {
    case TickHook::Start:
      m_isStarted = true;
      // Makes the return below false, so Start leaves the list after one run.
      Decline(hook);
      OnStart();
      break;
    case TickHook::FixedUpdate: OnFixedUpdate(); break;
    case TickHook::Update: OnUpdate(); break;
    case TickHook::LateUpdate: OnLateUpdate(); break;
  }
  return state == HookState::Listed;
}
