// `playtest bot`: plays each stage many times (bot.h), and prints a line for it. Scripts rely on
// its form: add fields, rename none.
//
//   {"stage": 12, "runs": 100, "wins": 83, "stuck": 0, "no_moves": 0, "frames": 412345,
//    "seconds": 9.1}
//
// `stage` is the path for a file, and `seconds` is processor time. A run that is stuck or crashes
// is a fault: it counts as `stuck`, and standard error says how to play it again.
#pragma once

#include <string>

#include "playtest/command.h"
#include "playtest/policy.h"

struct BotCommand {
  ExitStatus Run(const CommonOptions& common) const;

  std::string stages;
  // Run k, from 0, has the seed plus k.
  int runs = 1;
  Policy policy = Policy::Greedy;
  int jobs = 1;
};
