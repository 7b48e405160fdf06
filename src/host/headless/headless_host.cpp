#include "host/headless/headless_host.h"

#include "engine/engine.h"
#include "engine/scene/clock.h"

void HeadlessHost::Step(Engine& engine, int ticks) {
  using Tick = std::chrono::duration<int, std::ratio<1, Clock::kTicksPerSecond>>;
  for (int i = 0; i < ticks; ++i) {
    utcNow += std::chrono::ceil<std::chrono::system_clock::duration>(Tick(1));
    engine.Tick();
  }
}
