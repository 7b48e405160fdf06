// Every screen and window, and how to bring the game there. A new window gets a row in shots.cpp.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/data/language.h"
#include "game/ui/windows/window_ids.h"

class HeadlessGame;

struct Shot {
  // The arrows that open a stage have passed by then, and no hint shows yet.
  static constexpr float kOpeningSeconds = 2.5f;

  // Gives a game that has never run the profile of a player some stages in, and brings it to where
  // the picture is taken. Throws when it does not get there.
  void SetUp(HeadlessGame& game, Language language) const;

  std::string name;
  // The window that has to be open, if any.
  WindowIds window = WindowIds::none;
  // Begins with the game not running.
  std::function<void(HeadlessGame&)> arrange;
  // How long to play on after that, for what is moving into place.
  float settleSeconds = 1;
};

std::vector<Shot> ScreensAndWindows();
