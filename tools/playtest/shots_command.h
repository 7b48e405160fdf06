// `playtest shots`: draws every screen and window (shots.h), or the opening board of each of the
// stages, into a folder. It prints a line for each picture:
//
//   {"shot": "map", "file": "out/map.png"}
#pragma once

#include <string>

#include "playtest/command.h"

struct ShotsCommand {
  ExitStatus Run(const CommonOptions& common) const;

  std::string folder;
  std::string language = "en";
  std::string size = "720x1280";
  // Empty for the screens and windows.
  std::string stages;
};
