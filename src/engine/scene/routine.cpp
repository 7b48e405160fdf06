/*
 * Drives nested coroutines from the outermost frame inwards, and turns the wait they stop at into
 * a phase and a due tick.
 */
#include "engine/scene/routine.h"

Routine::~Routine() {
  if (m_frame) m_frame.destroy();
}

const Wait* Routine::Advance(const bool& isStopped) {
  while (m_frame && !m_frame.done() && !isStopped) {
    promise_type& promise = m_frame.promise();
    if (promise.m_inner.m_frame) {
      if (const Wait* wait = promise.m_inner.Advance(isStopped)) return wait;
      // The swap hands the finished inner frame to the temporary, which destroys it here; the
      // outer routine then resumes.
      promise.m_inner = Routine();
      continue;
    }
    m_frame.resume();
    if (!m_frame.done() && !promise.m_inner.m_frame) return &promise.m_wait;
  }
  return nullptr;
}

void RunningRoutine::Resume() {
  const Wait* wait = m_routine.Advance(m_isStopped);
  if (!wait) return Stop();
  m_phase = wait->phase;
  m_dueTick = Clock::Tick() + wait->ticks;
}
