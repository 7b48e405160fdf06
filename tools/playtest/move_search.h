// Finds a stage's move limit: the one at which the greedy bot's win rate lies nearest the stage's
// target. The win rate rises with the moves, so the search halves the range of limits at each try
// to find the fewest moves that reach the target; the limit below it is taken instead when its
// rate lies nearer, unless that rate is below the least that any stage may have. The search ends
// at the nearest end of the range when none of it fits.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "playtest/stage_runs.h"

class MoveSearch {
 public:
  static constexpr int kFewestMoves = 12;
  static constexpr int kMostMoves = 45;
  // How far, in points, the win rate at the fewest moves may lie above the target.
  static constexpr float kMostOvershoot = 10;
  // In percent: below it a stage is too hard for a player who plays well.
  static constexpr float kLeastWinRate = 40;

  enum class Fit { Good, TooHard, TooEasy };

  // In percent.
  explicit MoveSearch(float target) : m_target(target) {}

  // The limit to play next; nothing once the search has ended.
  std::optional<int> Next() const;
  void Add(int moves, const Tally& tally);

  // Once the search has ended: the limit found, the runs at it, and how well it fits.
  int Moves() const;
  const Tally& Runs() const { return m_tried.at(Moves()); }
  Fit Fitness() const;

 private:
  float m_target;
  // The fewest moves that reach the target, or the most when none does.
  int Reaching() const;

  // The limit sought lies from the low to the high end; past the most moves when none fits.
  int m_low = kFewestMoves;
  int m_high = kMostMoves;
  std::map<int, Tally> m_tried;
};

// "good", "too_hard" or "too_easy".
std::string FitName(MoveSearch::Fit fit);
