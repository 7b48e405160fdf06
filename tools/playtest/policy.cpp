/*
 * Forecasts the legal swaps and draws one at random: from those of the highest worth for the
 * greedy policy, otherwise from all. Worth sums the cells hit, the special pieces made, the
 * progress on goals still open and a bonus for low rows.
 */
#include "playtest/policy.h"

#include "engine/base/random.h"
#include "game/board/board.h"
#include "game/match/match_manager.h"
#include "game/match/mission_manager.h"
#include "playtest/goals.h"
#include "playtest/player_action.h"
#include "playtest/special_pieces.h"

namespace {

// The unit of worth is a plain piece cleared.
constexpr float kLayerWorth = 2;
// More pieces fall after a low move, and so cascades are likelier.
constexpr float kWorthOfEachRowDown = 0.25f;

// A hit that bursts a piece and destroys a panel counts 1 + 2 = 3.
float WorthOfHit(const Board& cell) {
  return (cell.IsItemBrust() ? 1 : 0) + (cell.IsPanelBrustDestroy() ? kLayerWorth : 0);
}

float WorthOf(const SwapForecast& swap) {
  // A swap that ends in row 4 starts with 4 * 0.25 = 1, as much as one plain piece.
  float worth = kWorthOfEachRowDown * static_cast<float>(swap.to->Y) + swap.unseenHits;
  for (const Board* cell : MatchManager::Instance->m_ListBoard) {
    if (swap.hits[cell->Index()]) worth += WorthOfHit(*cell);
  }
  for (const ItemType type : swap.made) worth += WorthOfMaking(type);
  for (const MissionInfo& goal : MissionManager::Instance->List_MsInfo_PC) {
    if (goal.count > 0) worth += WorthForGoal(swap, goal.kind, goal.count);
  }
  return worth;
}

std::vector<SwapForecast> BestOf(const std::vector<SwapForecast>& swaps) {
  std::vector<SwapForecast> best;
  float bestWorth = std::numeric_limits<float>::lowest();
  for (const SwapForecast& swap : swaps) {
    const float worth = WorthOf(swap);
    if (worth < bestWorth) continue;
    // exchange stores the new worth and returns the old one, so a better swap empties the list and
    // an equal one joins it: worths 3, 5, 5 leave the last two.
    if (worth > std::exchange(bestWorth, worth)) best.clear();
    best.push_back(swap);
  }
  return best;
}

}  // namespace

std::optional<PlayerAction> ChooseMove(Policy policy, Random& random) {
  std::vector<SwapForecast> swaps = ForecastLegalSwaps();
  if (swaps.empty()) return std::nullopt;
  if (policy == Policy::Greedy) swaps = BestOf(swaps);

  const SwapForecast& swap = random.Pick(swaps);
  PlayerAction drag{.cell = {swap.from->X, swap.from->Y}, .target = {swap.to->X, swap.to->Y}};
  // Range gives 0 or 1 here, so about half of the drags start from the other cell.
  if (random.Range(0, 2) == 0) std::swap(drag.cell, drag.target);
  return drag;
}
