/*
 * Reads the live match, its cells and its goals, and describes each broken rule in a line of text.
 * The manager's flags come first, then each cell with its piece, then the live counts and last the
 * goals. The checks change nothing on the board and do not stop at the first fault, so one cause
 * may show up in several lines. Both manager instances have to exist, and the board has to be
 * idle, since a running move sets these flags rightly.
 */
#include "playtest/soundness.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/base/names.h"
#include "engine/input/box_collider.h"
#include "engine/scene/scene_object.h"
#include "game/board/board.h"
#include "game/items/blocker_items.h"
#include "game/items/jelly_bear_item.h"
#include "game/items/time_bomb_item.h"
#include "game/match/match_manager.h"
#include "game/match/mission_manager.h"
#include "playtest/goals.h"

namespace {

using Faults = std::vector<std::string>;

// A piece that is shown as a hint nods towards its neighbour.
constexpr float kFarthestFromCell = MatchDefine::BoardWidth / 4;

struct Flag {
  bool isSet;
  const char* name;
};

void CheckManager(const MatchManager& match, Faults& faults) {
  // The first entry spells out its type so that the list has one; the braced entries after it
  // follow.
  for (const Flag flag : {Flag{match.isSwitching, "isSwitching"},
                          {match.SpecialEffect, "SpecialEffect"},
                          {match.SpecialEffectBurstCount != 0, "SpecialEffectBurstCount"}}) {
    if (flag.isSet) faults.push_back(fmt::format("{} is left set", flag.name));
  }
}

void CheckCell(const Board& cell, Faults& faults) {
  const auto report = [&](std::string_view what, std::string_view problem) {
    faults.push_back(fmt::format("cell {},{}: {} {}", cell.X, cell.Y, what, problem));
  };
  for (const Flag flag : {Flag{cell.IsMatchBrust, "IsMatchBrust"},
                          {cell.IsItemBrusting, "IsItemBrusting"},
                          {cell.IsPanelBrusting, "IsPanelBrusting"},
                          {cell.PanelBrustingCount != 0, "PanelBrustingCount"},
                          {cell.IsDropAnim, "IsDropAnim"}}) {
    if (flag.isSet) report(flag.name, "is left set");
  }

  const Item* piece = cell.m_item;
  // An empty cell is no fault, but its flags above are still checked.
  if (!piece) return;
  // The cell and its piece point at each other, and both ends have to agree. This test and the two
  // below are independent, so one stray piece can give three lines.
  if (piece->m_Board != &cell) report("its piece", "belongs to another cell");
  if (!piece->Object().IsActiveSelf()) report("its piece", "has gone back to the pool");
  const Vec2 offset = piece->Object().Position() - cell.GetBoardPos();
  // Written as a negation so that a position that is not a number is reported too: every
  // comparison with NaN is false.
  if (!(glm::length(offset) <= kFarthestFromCell)) {
    report("its piece", fmt::format("is away from it, a {} by {:.2f},{:.2f}",
                                    EnumName(piece->m_ItemType), offset.x, offset.y));
  }
}

// Copies that only show, such as keys that have flown to a jar, count while they last. They take
// no touch.
template <class Kind>
long ShowingCopies() {
  const SceneObject& field = *MatchManager::Instance->m_gameField;
  return std::ranges::count_if(field.GetComponentsInChildren<Kind>(), [](const Kind* piece) {
    // A disabled collider is what tells a copy from a playable piece. One with no collider at all
    // is not counted.
    const auto* collider = piece->Object().template GetComponent<BoxCollider>();
    return piece->Object().IsActive() && collider && !collider->IsEnabled();
  });
}

// The count that the kind keeps of itself has to equal its pieces on the board plus the showing
// copies: with two on the board and one in flight it must be 3. An empty cell adds nothing, as a
// dynamic_cast of null gives null, and a piece of a derived type counts for its base.
template <class Kind>
void CheckLiveCount(const Boards& cells, Faults& faults) {
  const auto onBoard = std::ranges::count_if(
      cells, [](const Board* cell) { return dynamic_cast<Kind*>(cell->m_item.Get()) != nullptr; });
  if (onBoard + ShowingCopies<Kind>() == Kind::m_Count) return;
  faults.push_back(fmt::format("{} counts {} alive, but the board has {}", TypeName<Kind>(),
                               Kind::m_Count, onBoard));
}

template <class... Kinds>
void CheckLiveCounts(const Boards& cells, Faults& faults) {
  (CheckLiveCount<Kinds>(cells, faults), ...);
}

void CheckGoal(const MissionInfo& goal, const Boards& cells, Faults& faults) {
  const auto layer = LayerOfGoal(goal.kind);
  // Goals that are not about a layer, and those already met, have nothing to look for.
  if (!layer || goal.count <= 0) return;
  // One cell with the layer is enough, whatever the count: a goal that wants 5 more passes with a
  // single one left. Only a board with none is reported.
  if (std::ranges::any_of(cells, [&](const Board* cell) { return cell->GetPanel(*layer); })) return;
  faults.push_back(
      fmt::format("the goal {} wants {} more, but none is left", EnumName(goal.kind), goal.count));
}

}  // namespace

std::vector<std::string> FindIdleBoardFaults() {
  const MatchManager& match = *MatchManager::Instance;
  const Boards& cells = match.m_ListBoard;
  Faults faults;
  CheckManager(match, faults);
  for (const Board* cell : cells) CheckCell(*cell, faults);
  // A kind listed here needs a static m_Count that follows its pieces as they come and go.
  CheckLiveCounts<ChameleonItem, DonutItem, FoodItem, JellyBearItem, KeyItem, MysteryItem,
                  SpiralItem, TimeBombItem>(cells, faults);
  for (const MissionInfo& goal : MissionManager::Instance->List_MsInfo_PC) {
    CheckGoal(goal, cells, faults);
  }
  return faults;
}
