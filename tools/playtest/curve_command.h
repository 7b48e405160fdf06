// `playtest curve`: measures the campaign's difficulty. It plays each stage with the greedy and
// the random bot, on the seeds from `--seed` (use seeds other than the tuning's), prints a line
// for each stage, and draws the chart (curve_chart.h) into the SVG file of `--svg`:
//
//   {"stage": 21, "greedy": 83, "random": 41, "target": 84, "runs": 100, "stuck": 0,
//    "no_moves": 0}
//
// The rates are win percentages; `target` is the curve's (difficulty_curve.h). `stuck` and
// `no_moves` count the runs of both bots, and a stuck run is a fault, as in `bot`.
#pragma once

#include <string>

#include "playtest/command.h"

struct CurveCommand {
  ExitStatus Run(const CommonOptions& common) const;

  std::string stages;
  int runs = 100;
  int jobs = 1;
  std::string svgPath;
};
