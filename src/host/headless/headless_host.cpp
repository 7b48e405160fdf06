/*
 * Advances the wall clock, the local services and the engine together, one tick at a time.
 */
#include "host/headless/headless_host.h"

#include "engine/engine.h"
#include "engine/scene/clock.h"

void HeadlessHost::Step(Engine& engine, int ticks) {
  using Tick = std::chrono::duration<int, std::ratio<1, Clock::kTicksPerSecond>>;
  for (int i = 0; i < ticks; ++i) {
    // Rounded up to whole clock units, so the clock never lags behind the ticks.
    utcNow += std::chrono::ceil<std::chrono::system_clock::duration>(Tick(1));
    // Services go first, so answers queued during one engine tick arrive before the next.
    services.Tick();
    engine.Tick();
  }
}

std::optional<std::chrono::system_clock::time_point> HeadlessHost::NetworkTime() const {
  if (!isNetworkReachable || !timeServerLead) return std::nullopt;
  return utcNow + *timeServerLead;
}
