// The ghost: it picks up to three plain pieces, turns them into bombs and sets them off. A special
// partner of a swap waits, and goes off after them.

#include "engine/base/random.h"
#include "engine/tween/tween.h"
#include "game/abilities/ability_manager.h"
#include "game/board/board.h"
#include "game/core/sound_manager.h"
#include "game/effects/effect_manager.h"
#include "game/effects/ghost_effect.h"
#include "game/items/ghost_item.h"
#include "game/match/match_manager.h"

namespace {

constexpr int kMaxTargets = 3;

// The range test goes by the order in which ItemType declares its kinds, so a kind added between
// Butterfly and Rainbow would be held back as well.
bool IsHeldBack(ItemType partner) {
  using enum ItemType;
  return (partner >= Butterfly && partner <= Rainbow) || partner == Ghost;
}

}  // namespace

void AbilityManager::Ability_Ghost(Board& board, Action complete, bool iscombine) {
  StartRoutine(Co_Ability_Ghost(board, std::move(complete), iscombine));
}

// Swap_B is the partner unless it lies on this very cell; then it is Swap_A. Null also when the
// partner has left its cell or the cell holds another piece by now, so a result can be used with
// its m_Board unchecked.
Item* AbilityManager::SwapPartner(const Board& board) {
  Item* partner = Item::Swap_B;
  if (partner && partner->m_Board == &board) partner = Item::Swap_A;
  const bool isOnItsCell = partner && partner->m_Board && partner->m_Board->m_item == partner;
  return isOnItsCell && partner->m_Board != &board ? partner : nullptr;
}

// One lap over the list from a random start: with 10 cells and start 7 it looks at 7, 8, 9, then 0
// to 6. Null means that no plain piece is at rest and unclaimed.
Board* AbilityManager::GetGhostTargetBoard() {
  const Boards& cells = MatchManager::Instance->m_ListBoard;
  const int count = static_cast<int>(cells.size());
  const int start = GameRandom().Range(0, count);
  for (int i = 0; i < count; ++i) {
    Board* cell = cells[(start + i) % count];
    if (cell->Holds(ItemType::Normal) && !cell->IsDropAnim && !cell->IsItemBrusting) return cell;
  }
  return nullptr;
}

Routine AbilityManager::Co_Ability_Ghost(Board& board, Action complete, bool iscombine) {
  constexpr float kRaisedScale = 2.5f;
  constexpr float kScaleTime = 0.3f;
  constexpr float kRiseTime = 0.4f;
  constexpr float kFlightGap = 0.2f;
  constexpr float kLastFlightTime = 0.8f;
  constexpr float kFuseTime = 0.3f;
  constexpr float kJamDelay = 0.8f;
  MatchManager& match = *MatchManager::Instance;

  match.SpecialEffect = true;
  bool jam = board.IsJamBoard;
  Handle<Item> heldBack;
  if (iscombine) {
    // In a combination the cell of Swap_B decides about the jam, and the ghost's own cell no
    // longer counts.
    jam = Item::Swap_B && Item::Swap_B->m_Board && Item::Swap_B->m_Board->IsJamBoard;
    if (Item* partner = SwapPartner(board)) {
      if (IsHeldBack(partner->m_ItemType)) {
        heldBack = partner;
      } else {
        partner->m_Board->Brust({.sound = true, .comboscore = true});
      }
    }
  }

  const Handle<Item> ghost = board.m_item;
  const float lift = NextRaiseDepth();
  if (ghost) {
    ghost->Object().SetPosition(ghost->Object().Position() - Vec3(0, 0, lift));
    tween::Scale(ghost->Object(), kRaisedScale, kScaleTime).SetEase(Ease::OutBack);
  }
  co_await Seconds(kRiseTime);

  std::vector<Board*> targets;
  for (int flightsLeft = kMaxTargets; flightsLeft > 0; --flightsLeft) {
    Board* target = GetGhostTargetBoard();
    if (!target) break;
    // The claim makes the next GetGhostTargetBoard pass this cell over, and keeps IsNowItemDrop
    // false so that the piece stays put.
    target->IsItemBrusting = true;
    targets.push_back(target);
    GhostEffect* flight = EffectManager::Instance->GetGhostEffect();
    auto* ghostPiece = dynamic_cast<GhostItem*>(ghost.Get());
    // Without an effect or a ghost just the flight is missing; the target is already listed and
    // becomes a bomb all the same.
    if (flight && ghostPiece) {
      SceneObject& to = target->m_item->Object();
      const float distance = glm::distance(ghost->Object().Position(), to.Position());
      // Later flights get less time, so that three land together: they start at 0, 0.2 and 0.4 and
      // take 1.4, 1.2 and 1.0 seconds. The waits below also add up to 1.4.
      flight->SetInfo(*ghostPiece, to, distance,
                      kLastFlightTime + kFlightGap * static_cast<float>(flightsLeft));
    }
    SoundManager::Instance().PlayEffect("ghost_sound");
    co_await Seconds(kFlightGap);
  }
  co_await Seconds(kLastFlightTime);

  for (Board* target : targets) {
    // The claim has to go before the burst, because IsNowItemBrust is false while it stands.
    target->IsItemBrusting = false;
    if (!target->m_item) continue;
    target->GenItem(ItemType::Bomb, ColorType::Rnd, {.changed = true});
    target->Brust({.delay = kFuseTime, .sound = true});
    if (jam) target->JamPanelCreate(kJamDelay);
  }
  if (ghost) tween::Scale(ghost->Object(), 0.f, kScaleTime).SetEase(Ease::InBack);
  co_await Seconds(kScaleTime);

  // The waits were long enough for the partner to burst or move, so it goes off only if its cell
  // still holds it.
  if (heldBack && heldBack->m_Board && heldBack->m_Board->m_item == heldBack) {
    heldBack->m_Board->Brust({.sound = true, .comboscore = true});
  }
  if (complete) complete();
  match.SpecialEffect = false;
  --match.SpecialEffectBurstCount;
}
