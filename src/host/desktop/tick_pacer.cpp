/*
 * Turns elapsed wall-clock time into a capped count of due ticks.
 */
#include "host/desktop/tick_pacer.h"

#include "engine/scene/clock.h"

namespace {

constexpr auto kTick = std::chrono::nanoseconds(std::chrono::seconds(1)) / Clock::kTicksPerSecond;

}  // namespace

int TickPacer::TakeDueTicks(Time now) {
  if (now < m_next) return 0;

  // With 10 ticks due, the schedule moves on by all 10 but 6 are returned, so the other 4 are
  // dropped.
  const auto due = (now - m_next) / kTick + 1;
  m_next += due * kTick;
  return due < kMaxTicksPerFrame ? static_cast<int>(due) : kMaxTicksPerFrame;
}

TickPacer::Time TickPacer::TimeOfTicks(int count) const {
  return m_next + (count - 1) * kTick;
}
