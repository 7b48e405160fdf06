// A full board of plain pieces with no match on it, and a watch on when each of its pieces goes.
#pragma once

#include <array>
#include <map>

#include "game/abilities/ability_manager.h"
#include "support/stage_test.h"

// Pieces by cell, in sketch words.
using Cells = std::map<std::pair<int, int>, std::string>;

inline AbilityManager& Abilities() {
  return *AbilityManager::Instance;
}

inline Board& CellAt(int x, int y) {
  return *MatchManager::Instance->GetBoard(x, y);
}

// The swap that a combination reads: the piece dragged from `a` onto `b`.
void SetSwap(Vec2i a, Vec2i b);

class AbilityWatchTest : public StageTest {
 protected:
  static constexpr int kNever = -1;

  // Any cell that `cells` leaves out holds a plain piece, in four colours that make no match but
  // leave one move. `settings` are further lines of the sketch.
  void PlayBoard(const Cells& cells = {}, std::string_view settings = "");
  static char ColorAt(int x, int y) { return x == 6 && y == 7 ? 'B' : "RYGB"[(x + 2 * y) % 4]; }

  // Notes the pieces, fires, and steps on for so many seconds, noting when each piece bursts,
  // hides or goes.
  void Watch(const std::function<void()>& fire, float seconds);
  // The seconds after firing at which the piece went, or kNever.
  float GoneAt(int x, int y) const;
  // Whether the pieces that went are those marked x, row by row.
  testing::AssertionResult Cleared(std::string_view picture) const;

 private:
  void Note(int tick);

  std::array<Handle<Item>, MatchDefine::CellCount> m_pieces{};
  std::array<bool, MatchDefine::CellCount> m_watched{};
  std::array<int, MatchDefine::CellCount> m_goneTick{};
};
