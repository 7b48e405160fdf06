/*
 * Bisects the limits from kFewestMoves to kMostMoves: Next names the middle of the open range, and
 * Add closes one end by the outcome.
 */
#include "playtest/move_search.h"

std::optional<int> MoveSearch::Next() const {
  if (m_low > kMostMoves) return std::nullopt;
  if (m_low < m_high) return (m_low + m_high) / 2;
  // Once the ends meet, that limit is still played unless its runs are known, since Runs looks
  // them up.
  return m_tried.contains(m_low) ? std::nullopt : std::optional(m_low);
}

void MoveSearch::Add(int moves, const Tally& tally) {
  m_tried[moves] = tally;
  if (tally.WinRate() >= m_target) {
    m_high = moves;
  } else {
    // The first try is (12 + 45) / 2 = 28, and a miss there moves the low end to 29.
    m_low = moves + 1;
  }
}

int MoveSearch::Moves() const {
  return std::min(m_low, kMostMoves);
}

MoveSearch::Fit MoveSearch::Fitness() const {
  const float winRate = Runs().WinRate();
  if (winRate < m_target) return Fit::TooHard;
  if (Moves() == kFewestMoves && winRate > m_target + kMostOvershoot) return Fit::TooEasy;
  return Fit::Good;
}

std::string FitName(MoveSearch::Fit fit) {
  switch (fit) {
    case MoveSearch::Fit::Good: return "good";
    case MoveSearch::Fit::TooHard: return "too_hard";
    case MoveSearch::Fit::TooEasy: return "too_easy";
  }
  return {};
}
