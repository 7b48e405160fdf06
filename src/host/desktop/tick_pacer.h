// Says when ticks are due, so that the game keeps to the wall clock. A late frame is made up for by
// a few ticks more; time lost beyond that is let go, and the game slows down rather than jumps.
#pragma once

#include <chrono>

class TickPacer {
 public:
  using Time = std::chrono::steady_clock::time_point;

  static constexpr int kMaxTicksPerFrame = 6;

  // The first tick is due at once.
  explicit TickPacer(Time now) : m_next(now) {}

  int TakeDueTicks(Time now);
  // When so many ticks will be due.
  Time TimeOfTicks(int count) const;

 private:
  Time m_next;
};
