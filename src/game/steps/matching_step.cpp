#include "game/steps/matching_step.h"

#include <algorithm>

#include "game/abilities/ability_manager.h"
#include "game/board/board.h"
#include "game/core/sound_manager.h"
#include "game/match/match_manager.h"
#include "game/match/mission_manager.h"
#include "game/panels/ring_panel.h"
#include "game/steps/match_gathering.h"
#include "game/steps/match_shapes.h"
#include "game/ui/hud/ui_three_match.h"

namespace {

void CheckFood() {
  constexpr float kMarkerHoldTime = 0.2f;
  for (Panel* marker : Board::ListFoodArvPanel) {
    Board& cell = *marker->m_Board;
    if (!cell.m_item || !IsFood(cell.m_item->m_ItemType)) continue;
    if (cell.IsDropAnim || cell.IsItemBrusting) continue;
    marker->PlaySpriteAni(kMarkerHoldTime);
    cell.Take();
  }
}

void FeedRing(RingPanel& ring) {
  Board& cell = *ring.m_Board;
  const Boards feeders = cell.Drops();
  const auto feeder = std::ranges::find_if(feeders, [&](const Board* candidate) {
    return Board::FindMatches_Color_Check(ring.m_Color, candidate) &&
           candidate->Holds(ItemType::Normal);
  });
  if (feeder == feeders.end()) return;

  cell.SeleteDropIndex = static_cast<int>(feeder - feeders.begin());
  ring.Brust(*feeder, [&cell](bool, Panel& spent) {
    cell.IsRingBoard = false;
    std::erase(Board::ListRingPanel, &spent);
  });
}

// From the end, as a ring that is fed leaves the list.
void CheckRing() {
  for (size_t i = Board::ListRingPanel.size(); i-- > 0;) FeedRing(*Board::ListRingPanel[i]);
}

bool NeedsLook(const Board* cell) {
  return cell->IsMatchingCheck && !cell->IsDropAnim && !cell->IsItemBrusting &&
         cell->IsNowItemMatch();
}

void TakeMatch(const ShapeRule& rule, Board& bd, const Boards& cells) {
  if (rule.sound) SoundManager::Instance().PlayEffect(rule.sound);
  if (rule.makes == ItemType::None) {
    bd.m_NextItemType = ItemType::None;
    SetSpecialEffect(cells, nullptr);
  } else {
    SetSpecialEffect(cells, &bd);
    if (Board* maker = FindMakerCell(cells, bd)) maker->m_NextItemType = rule.makes;
  }

  const bool spreadsJam = std::ranges::any_of(cells, &Board::IsJamBoard);
  for (Board* cell : cells) {
    cell->IsMatchingCheck = false;
    cell->IsMatchBrust = true;
    if (spreadsJam) cell->JamPanelCreate();
  }
}

}  // namespace

bool MatchingStep::CheckMatchCondition(const Boards& boards, bool bBurst) {
  Boards marked;
  std::ranges::copy_if(boards, std::back_inserter(marked), NeedsLook);

  bool hasMatched = false;
  for (const ShapeRule& rule : ShapeRules()) {
    for (Board* cell : marked) {
      if (!cell->IsMatchingCheck) continue;
      const Boards cells = SpecailItemCondition(*cell, rule);
      if (cells.empty()) continue;
      TakeMatch(rule, *cell, cells);
      hasMatched = true;
    }
  }

  // A cell that was passed over because its piece is falling is marked again when that lands.
  for (Board* cell : boards) cell->IsMatchingCheck = false;
  if (bBurst && hasMatched) MatchManager::Instance->MatchBrust(boards);
  return hasMatched;
}

void MatchingStep::Step_Process() {
  if (MatchMgr.SpecialEffect) return;
  const Boards& cells = MatchMgr.m_ListBoard;

  CheckFood();
  for (Board* start : MatchMgr.m_ListDropStart) start->GravityDropItemRow();
  const bool hasMatched = !MatchMgr.MatchPause && TakeMatches();
  CheckRing();

  if (hasMatched) {
    MatchMgr.ComboPlus(/*sound=*/true);
    MissionMgr.SequenceInit();
  }
  if (std::ranges::all_of(cells, &Board::IsAtRest) && !AbilityManager::IsWalking()) {
    Settle();
  }
}

// With one or two colours every refill matches again. Such a cascade is cut off in the end, and
// comes to rest with its matches standing. The bonus show has all six colours, and may be long.
bool MatchingStep::TakeMatches() {
  constexpr float kLongestCascade = 30;
  if (MatchMgr.m_MatchState == MatchState::BonusTime ||
      ++m_cascadeTicks <= Clock::TicksFor(kLongestCascade)) {
    return CheckMatchCondition(MatchMgr.m_ListBoard, /*bBurst=*/true);
  }
  for (Board* cell : MatchMgr.m_ListBoard) cell->IsMatchingCheck = false;
  return false;
}

void MatchingStep::Settle() {
  m_cascadeTicks = 0;
  MatchMgr.ComboText();
  MatchMgr.SetStep(MatchMgr.MatchPause ? StepType::Clear : StepType::TimeBomb);
  for (Board* cell : MatchMgr.m_ListBoard) {
    if (cell->m_item) cell->m_item->ForgetWay();
  }
  // Play begins with a settle, so the second is the one after the player's first move.
  if (++MatchCount == 2) UI_ThreeMatch::Instance->SetAdBtn(true);
}
