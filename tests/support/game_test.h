// A fixture with the whole game on the headless host: its real scenes and content, and a profile
// that lasts from one launch to the next.
#pragma once

#include <functional>
#include <optional>

#include "support/engine_test.h"

class GameTest : public testing::Test {
 protected:
  // Starts the game at its splash, quitting the running one first.
  void Start();
  // Starts it, and plays on until the title screen has been left.
  void Launch();
  void Quit();

  void Step(int ticks = 1) { host.Step(*engine, ticks); }
  void StepSeconds(float seconds) { Step(Clock::TicksFor(seconds)); }
  // Throws when the condition has not come true within two minutes of game time.
  void StepUntil(const std::function<bool()>& condition);
  void PressBack();

  // By its path from the scene's root. Throws when there is none.
  SceneObject& At(const std::string& path);

  HeadlessHost host;
  Resources resources{DataFolder()};
  std::optional<Engine> engine;
  std::optional<Finger> finger;
};
