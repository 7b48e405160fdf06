// A machine with no window and no sound, whose wall clock moves only with the game. Tests, bots and
// soak runs use it, and say themselves what kind of machine it is.
#pragma once

#include "engine/host.h"

class Engine;

class HeadlessHost : public Host {
 public:
  // Runs the ticks as fast as it can, moving the wall clock along.
  void Step(Engine& engine, int ticks = 1);

  Vec2i ScreenSize() const override { return screenSize; }
  std::chrono::system_clock::time_point UtcNow() const override { return utcNow; }
  std::chrono::seconds UtcOffset() const override { return utcOffset; }
  std::string SystemLanguage() const override { return systemLanguage; }
  bool IsNetworkReachable() const override { return isNetworkReachable; }

  Vec2i screenSize{720, 1280};
  std::chrono::system_clock::time_point utcNow =
      std::chrono::sys_days(std::chrono::year(2025) / 6 / 16) + std::chrono::hours(9);
  std::chrono::seconds utcOffset{0};
  std::string systemLanguage = "en";
  bool isNetworkReachable = false;
};
