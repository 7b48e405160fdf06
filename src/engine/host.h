// What the engine asks of the machine it runs on. The host in turn drives the engine: it pushes
// input, calls Tick and Draw, and raises the application signals.
#pragma once

#include <chrono>
#include <string>

#include "engine/base/math.h"

class Host {
 public:
  virtual ~Host() = default;

  // The game's picture, in pixels.
  virtual Vec2i ScreenSize() const = 0;

  virtual std::chrono::system_clock::time_point UtcNow() const = 0;
  // Local time less UTC, at present.
  virtual std::chrono::seconds UtcOffset() const = 0;
  // As "ll" or "ll_CC": "de", "zh_TW".
  virtual std::string SystemLanguage() const = 0;
  virtual bool IsNetworkReachable() const = 0;
};
