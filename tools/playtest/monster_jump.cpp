/*
 * Finds a full monster and the best cell for it to jump to, and gives the jump as two taps. Each
 * cell that can be tapped is tried as a landing: LandingOn forecasts what would be hit, WorthOf
 * puts a number on it, and the highest number wins. The board is only read, never changed.
 */
#include "playtest/monster_jump.h"

#include <algorithm>
#include <limits>

#include "game/board/board.h"
#include "game/items/jelly_mon.h"
#include "game/match/match_manager.h"
#include "game/match/mission_manager.h"
#include "playtest/goals.h"
#include "playtest/special_pieces.h"

namespace {

// As for a swap: the unit of worth is a plain piece cleared.
constexpr float kLayerWorth = 2;
constexpr int kLandingRange = 1;

// A layer that lies over the piece, as a cage does, takes the tap for itself.
bool IsTappable(const Board& cell) {
  return cell.m_item && std::ranges::none_of(cell.m_listPanel, [](const Panel* layer) {
           return static_cast<int>(layer->m_PanelType) < 0;
         });
}

const Board* FullMonsterCell() {
  for (const Board* cell : MatchManager::Instance->m_ListBoard) {
    const auto* monster = dynamic_cast<const JellyMon*>(cell->m_item.Get());
    if (monster && monster->IsFull() && IsTappable(*cell)) return cell;
  }
  return nullptr;
}

// The landing cell, the ring around it, and the blasts of the special pieces that they reach.
SwapForecast LandingOn(Board& cell) {
  SwapForecast landing{&cell, &cell};
  landing.hits.set(cell.Index());
  for (const Board* around : cell.GetBoardAround(kLandingRange, /*onlyboundary=*/true)) {
    landing.hits.set(around->Index());
  }
  CellSet fired;
  // Repeats until every hit cell has fired. A blast may reach a cell that this sweep has already
  // passed, which then waits for the next one. Each cell fires once, so two pieces that hit each
  // other cannot loop for ever.
  while (fired != landing.hits) {
    for (const Board* hit : MatchManager::Instance->m_ListBoard) {
      if (!landing.hits[hit->Index()] || fired[hit->Index()]) continue;
      fired.set(hit->Index());
      if (!hit->m_item) continue;
      landing.hits |= BlastOf(hit->m_item->m_ItemType, *hit);
      landing.unseenHits += UnseenHitsOf(hit->m_item->m_ItemType);
    }
  }
  return landing;
}

float WorthOf(const SwapForecast& landing) {
  float worth = landing.unseenHits;
  for (const Board* cell : MatchManager::Instance->m_ListBoard) {
    if (!landing.hits[cell->Index()]) continue;
    // A hit cell whose piece bursts and whose layer is destroyed is worth 1 + 2 = 3.
    worth += (cell->IsItemBrust() ? 1 : 0) + (cell->IsPanelBrustDestroy() ? kLayerWorth : 0);
  }
  for (const MissionInfo& goal : MissionManager::Instance->List_MsInfo_PC) {
    // Goals already met add nothing.
    if (goal.count > 0) worth += WorthForGoal(landing, goal.kind, goal.count);
  }
  return worth;
}

}  // namespace

std::optional<MonsterJump> ChooseMonsterJump() {
  const Board* monster = FullMonsterCell();
  if (!monster) return std::nullopt;

  const Board* best = nullptr;
  // Starts at the lowest float, so some cell is chosen even if no landing is worth anything.
  float bestWorth = std::numeric_limits<float>::lowest();
  for (Board* cell : MatchManager::Instance->m_ListBoard) {
    // Cells with a monster are no landing, which rules out the jumping one too.
    if (!IsTappable(*cell) || cell->Holds(ItemType::JellyMon)) continue;
    const float worth = WorthOf(LandingOn(*cell));
    // Of equal landings the first in board order stays, so the choice is repeatable.
    if (worth > bestWorth) {
      bestWorth = worth;
      best = cell;
    }
  }
  if (!best) return std::nullopt;
  using enum PlayerAction::Kind;
  return MonsterJump{{Tap, {monster->X, monster->Y}}, {Tap, {best->X, best->Y}}};
}
