// `playtest moves`: plays actions on a stage, and prints the board (board_report.h) when play has
// begun and as soon as all that each action set off is over. Once the stage has ended, further
// actions are not played, and print the board as it ended.
#pragma once

#include <string>
#include <vector>

#include "playtest/command.h"

struct MovesCommand {
  ExitStatus Run(const CommonOptions& common) const;

  std::string stage;
  std::vector<std::string> actions;
  // Where to draw the last state, if anywhere.
  std::string shotPath;
};
