/*
 * Picks one of two animations for a match and builds it as a single tween sequence on the match
 * manager. For each piece that flies, the original is given a destroy time and a copy is made in
 * its cell; the copies gather in a list that the sequence's completion callback takes over and
 * destroys. The matching step calls this before it sets the special piece and marks the cells as
 * bursting.
 */
#include "game/steps/match_gathering.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "game/board/board.h"
#include "game/effects/effect_manager.h"
#include "game/items/jelly_mon.h"
#include "game/match/match_manager.h"
#include "game/steps/match_shapes.h"

namespace {

constexpr float kCopyLift = 1;
constexpr float kPauseTime = 0.1f;

using Copies = std::vector<Handle<Item>>;

// The cell must hold a piece. The copy takes its type and colour, and is added to the list that
// decides what is destroyed at the end.
SceneObject& LiftCopy(Board& cell, float destroyTime, Copies& copies) {
  cell.m_item->SetDestroyTime(destroyTime, /*bBust=*/false);
  Item& copy = cell.CreateItem(cell.m_item->m_ItemType, cell.m_item->m_Color);
  copy.Object().SetPosition(copy.Object().Position() - Vec3(0, 0, kCopyLift));
  copies.push_back(&copy);
  return copy.Object();
}

Action DestroyCopies(Copies copies) {
  // The list moves into the callback, so every copy must have been added before this is called.
  return [copies = std::move(copies)] {
    for (Item* copy : copies) copy->Destroy();
  };
}

Action ShowChangeAt(const Board& cell) {
  // The cell is held by reference and its position read only when the callback runs.
  return [&cell] { EffectManager::Instance->ItemChangeEffect(cell.GetBoardPos()); };
}

void Sparkle(const Boards& cells) {
  for (const Board* cell : cells) {
    EffectManager::Instance->ItemSpecialEffect(cell->m_item->Object().Position());
  }
}

bool HoldsJellyMon(const Board* cell) {
  return cell->Holds(ItemType::JellyMon);
}

// Monsters do not burst, so three of them in a row would match for ever.
void SetJellyMonCheck(const Boards& cells) {
  // From three on, every monster of the match is recoloured, the one that is eating included; one
  // or two are left as they are.
  if (std::ranges::count_if(cells, HoldsJellyMon) < 3) return;
  for (Board* cell : cells) {
    if (HoldsJellyMon(cell)) cell->m_item->SetColorRandomOther();
  }
}

// A copy swells until 0.1 seconds, leaves at 0.15 and arrives at 0.4. With the pause the sequence
// ends at 0.5, or at 0.6 when a special piece is announced.
void GatherIntoMonster(const Boards& cells, JellyMon& monster, Board* bd) {
  constexpr float kDestroyTime = 0.5f;
  constexpr float kSwellScale = 1.5f;
  constexpr float kSwellTime = 0.1f;
  constexpr float kFlightStart = 0.15f;
  constexpr float kFlightTime = 0.25f;
  constexpr float kBiteScale = 0.5f;
  constexpr float kShrinkTime = 0.15f;

  if (cells.size() >= 4) Sparkle(cells);
  monster.Animation_Play();
  SetJellyMonCheck(cells);

  const Vec3 mouth = monster.Object().Position();
  const Tween meal = tween::Sequence(*MatchManager::Instance);
  Copies copies;
  for (Board* cell : cells) {
    // A skipped cell gives no copy and does not count as eaten.
    if (!cell->IsNowItemDrop() || HoldsJellyMon(cell)) continue;
    monster.EatCount();
    SceneObject& copy = LiftCopy(*cell, kDestroyTime, copies);
    meal.Insert(0, tween::Scale(copy, kSwellScale, kSwellTime))
        .Insert(kFlightStart, tween::Move(copy, mouth, kFlightTime).SetEase(Ease::InQuad))
        .Insert(kFlightStart, tween::Scale(copy, kBiteScale, kShrinkTime));
  }
  meal.AppendInterval(kPauseTime);
  // TakeMatch makes the same search right afterwards, so the effect shows on the cell that gets
  // the special piece.
  if (const Board* maker = bd ? FindMakerCell(cells, *bd) : nullptr) {
    meal.AppendCallback(ShowChangeAt(*maker)).AppendInterval(kPauseTime);
  }
  meal.OnComplete(DestroyCopies(std::move(copies)));
}

void GatherOnCell(const Boards& cells, const Board& bd) {
  constexpr float kDestroyTime = 0.4f;
  constexpr float kFlightTime = 0.15f;

  Sparkle(cells);
  // The target has the same shift in depth as the copies, so they keep their distance from the
  // board's pieces in flight.
  const Vec3 target = bd.m_item->Object().Position() - Vec3(0, 0, kCopyLift);
  const Tween gathering = tween::Sequence(*MatchManager::Instance);
  Copies copies;
  for (Board* cell : cells) {
    const bool isPlain = cell->Holds(ItemType::Normal) || cell->Holds(ItemType::JellyBear) ||
                         cell->Holds(ItemType::Chameleon);
    if (!isPlain || !cell->IsNowItemDrop()) continue;
    SceneObject& copy = LiftCopy(*cell, kDestroyTime, copies);
    gathering.Insert(0, tween::Move(copy, target, kFlightTime).SetEase(Ease::InQuad));
  }
  gathering.AppendInterval(kPauseTime)
      .AppendCallback(ShowChangeAt(bd))
      .OnComplete(DestroyCopies(std::move(copies)));
}

}  // namespace

void SetSpecialEffect(const Boards& cells, Board* bd) {
  // Only the first monster in the list is asked. If it is full, a shape with a special piece
  // gathers on its own cell, and a plain match shows nothing here.
  const auto den = std::ranges::find_if(cells, HoldsJellyMon);
  auto* monster = den == cells.end() ? nullptr : static_cast<JellyMon*>((*den)->m_item.Get());
  if (monster && !monster->IsFull()) {
    GatherIntoMonster(cells, *monster, bd);
  } else if (bd) {
    GatherOnCell(cells, *bd);
  }
}
