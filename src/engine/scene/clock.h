// Game time. It moves in whole ticks and never looks at the wall clock, so a run is the same at any
// speed.
#pragma once

#include <cstdint>

namespace Clock {

constexpr int kTicksPerSecond = 60;
constexpr float kTickSeconds = 1.f / kTicksPerSecond;

// The number of the running tick, from 1; between ticks, of the last one.
int64_t Tick();

// Seconds since the engine started.
inline double Now() {
  return static_cast<double>(Tick()) / kTicksPerSecond;
}

// The ticks that it takes for so many seconds to pass. Rounding errors do not cost a tick more.
constexpr int TicksFor(float seconds) {
  constexpr float kTolerance = 0.01f;
  return seconds <= 0 ? 0 : static_cast<int>(seconds * kTicksPerSecond + 1 - kTolerance);
}

}  // namespace Clock
