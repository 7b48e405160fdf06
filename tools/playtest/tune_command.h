// `playtest tune`: sets each stage's move limit and star marks from the greedy bot's play. The
// target win rate is the campaign's curve (difficulty_curve.h); the limit is the fewest moves
// that reach it (move_search.h), and the star marks come from the wins at that limit, as `bot`
// gives them. The stage's file is written as the editor writes it: one of the game's stages to
// Assets/Data/Stage/A/<number>.txt below the working folder, and a file back to its path. A file
// whose name is a number is tuned as that stage. A line for each stage:
//
//   {"stage": 57, "target": 77, "moves": 24, "runs": 100, "wins": 79, "stuck": 0, "no_moves": 0,
//    "fit": "good", "two_stars": 2810, "three_stars": 5240}
//
// `fit` is "too_hard" when even the most moves miss the target, and "too_easy" when the fewest
// moves pass it by more than ten points; the nearest limit is written all the same, and the exit
// status is 1, as it is for a stuck run.
#pragma once

#include <string>

#include "playtest/command.h"

struct TuneCommand {
  ExitStatus Run(const CommonOptions& common) const;

  std::string stages;
  int runs = 100;
  int jobs = 1;
};
