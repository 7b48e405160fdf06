// `playtest monkey`: plays the whole game at random for so many frames (monkey.h). A fault prints a
// line with its frame, and standard error says how to play the same again; the last line counts
// what the run went through:
//
//   {"fault": "the game threw: ...", "frame": 81234, "seed": 3}
//   {"frames": 200000, "faults": 0, "launches": 4, "windows": 310, "stages": 52, "clears": 9,
//    "seconds": 61.5}
//
// `seconds` is processor time.
#pragma once

#include <cstdint>
#include <string>

#include "playtest/command.h"

struct MonkeyCommand {
  ExitStatus Run(const CommonOptions& common) const;

  int64_t frames = 0;
  // Empty for a new player at the splash.
  std::string startStage;
  // Where to draw the last frame, if anywhere.
  std::string shotPath;
};
