#include "playtest/move_search.h"

std::optional<int> MoveSearch::Next() const {
  if (m_low > kMostMoves) return std::nullopt;
  if (m_low < m_high) return (m_low + m_high) / 2;
  return m_tried.contains(m_low) ? std::nullopt : std::optional(m_low);
}

void MoveSearch::Add(int moves, const Tally& tally) {
  m_tried[moves] = tally;
  if (tally.WinRate() >= m_target) {
    m_high = moves;
  } else {
    m_low = moves + 1;
  }
}

int MoveSearch::Reaching() const {
  return std::min(m_low, kMostMoves);
}

int MoveSearch::Moves() const {
  const int reaching = Reaching();
  const auto below = m_tried.find(reaching - 1);
  if (m_low > kMostMoves || below == m_tried.end()) return reaching;
  const float under = below->second.WinRate();
  const float over = m_tried.at(reaching).WinRate();
  const bool isNearer = m_target - under < over - m_target;
  return isNearer && under >= kLeastWinRate ? reaching - 1 : reaching;
}

MoveSearch::Fit MoveSearch::Fitness() const {
  const float winRate = Runs().WinRate();
  if (m_low > kMostMoves) return Fit::TooHard;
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
