// Plays stages many times over in worker processes (workers.h) and counts what became of the
// runs, for the commands that measure stages: `bot`, `tune` and `curve`.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "playtest/policy.h"

class Fields;
class Resources;
struct NamedStage;

// Of one run, as a worker hands it in, or of all the runs of a stage.
struct Tally {
  int runs = 0;
  int wins = 0;
  int stuck = 0;
  int noMoves = 0;
  int64_t frames = 0;
  float seconds = 0;
  // The final score of each win, which the star marks are set from.
  std::vector<int> winScores;

  void Describe(Fields& field);
  // The counts alone, as a stage's line gives them.
  void DescribeCounts(Fields& field);
  void Add(const Tally& other);
  // In percent.
  float WinRate() const { return runs > 0 ? 100.0f * wins / runs : 0; }
};

// The stage's "stage" field of a line: its number, or the path of its file.
void DescribeStage(Fields& field, const NamedStage& stage);

// Star marks that give every win two stars, and the best of the wins three.
struct StarMarks {
  int twoStars = 0;
  int threeStars = 0;
};

// Needs a win.
StarMarks MarksFromWins(const Tally& tally);

struct RunPlan {
  // Run k of a stage, from 0, has the seed plus k.
  uint64_t seed = 1;
  int runs = 1;
  Policy policy = Policy::Greedy;
  int jobs = 1;
};

// Hands on the tally of each stage, in their order, as soon as its runs are in.
using StagePlayed = std::function<void(size_t stage, const Tally& tally)>;

// A run that is stuck or crashes counts as `stuck`, and standard error says how to play it again.
// Call it only from a process that has run no game.
void PlayStages(Resources& content, const std::vector<NamedStage>& stages, const RunPlan& plan,
                const StagePlayed& played);
