// What all abilities share: the claims on cells, the walks along the board, the shake and the
// animations of a swapped pair.

#include "game/abilities/ability_manager.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "game/board/board.h"
#include "game/core/sound_manager.h"
#include "game/effects/effect_manager.h"
#include "game/items/blocker_items.h"
#include "game/match/match_manager.h"

namespace {

constexpr int kShakeFrames = 6;
// The lower bound of each draw, so that a frame's shift never comes too close to zero to be a
// shake.
constexpr float kShakeLeast = 0.02f;

// The pair's pieces rise this far towards the viewer, and take this long for each move.
constexpr float kCombineLift = 1;
constexpr float kCombineMoveTime = 0.3f;
constexpr float kCombineGrowth = 2;
constexpr float kCombineShrink = 0.5f;

// A distance that chance draws for one axis, either way.
float ShakeOffset(float power) {
  const bool isNegative = EffectRandom().Range(0, 2) == 1;
  const float magnitude = EffectRandom().Range(kShakeLeast, power);
  return isNegative ? -magnitude : magnitude;
}

// Every picture gets the same offset, so the board shifts as a whole. Depth is left as it is.
void PlaceAllSprites(float x, float y) {
  for (Board* cell : MatchManager::Instance->m_ListBoard) {
    if (!cell->m_item) continue;
    SceneObject& sprite = cell->m_item->m_SpriteRender->Object();
    sprite.SetLocalPosition({x, y, sprite.LocalPosition().z});
  }
}

}  // namespace

float AbilityManager::NextRaiseDepth() {
  constexpr float kRaiseDepth = 2.5f;
  constexpr float kDepthPerRaised = 0.01f;
  // The count is read before it goes up: the first raised piece gets 2.5, and one raised while
  // three are counted gets 2.53.
  const int raised = MatchManager::Instance->SpecialEffectBurstCount++;
  return kRaiseDepth + kDepthPerRaised * static_cast<float>(raised);
}

void AbilityManager::OnStart() {
  m_MatchMgr = MatchManager::Instance;
  m_EffectMgr = EffectManager::Instance;
}

// The marks are flags and not counts, so one Release ends any number of claims. It must be given
// the same isFlightTarget, or the two extra flags stay set.
void AbilityManager::Claim(Board& cell, bool isFlightTarget) {
  cell.IsItemBrusting = true;
  if (isFlightTarget) cell.IsPanelBrusting = cell.IsDropAnim = true;
}

void AbilityManager::Release(Board& cell, bool isFlightTarget) {
  cell.IsItemBrusting = false;
  if (isFlightTarget) cell.IsPanelBrusting = cell.IsDropAnim = false;
}

Board* AbilityManager::CellOf(const Handle<Item>& piece) {
  if (!piece || !piece->Object().IsActive() || !piece->m_Board) return nullptr;
  // Both links must agree, because the piece may still name a cell that holds another piece by
  // now.
  return piece->m_Board->m_item == piece ? piece->m_Board : nullptr;
}

void AbilityManager::Shake(float power) {
  StartRoutine(Co_Shake(power));
}

Routine AbilityManager::Co_Shake(float power) {
  for (int frame = 0; frame < kShakeFrames; ++frame) {
    const float x = ShakeOffset(power);
    const float y = ShakeOffset(power);
    PlaceAllSprites(x, y);
    co_await NextFrame();
  }
  // Offsets are set and not added up, so overlapping shakes cannot make the pictures drift. The
  // cells are read anew each time, so a piece that came in midway is put back too.
  PlaceAllSprites(0, 0);
}

void AbilityManager::Shot_Dir(Board* board, SQR_DIR dir, float delay, bool jam) {
  StartRoutine(Co_Walk(board, dir, delay, jam, /*noWaitOne=*/false));
}

void AbilityManager::BigShot_Dir(Board* board, SQR_DIR dir, float delay, bool jam, bool noWaitOne) {
  StartRoutine(Co_Walk(board, dir, delay, jam, noWaitOne));
}

// Delays count from the start, so that a long walk keeps time with its neighbours.
Routine AbilityManager::Co_Walk(Board* board, SQR_DIR dir, float delay, bool jam, bool noWaitOne) {
  if (!board) co_return;
  // Counts until the routine ends or is dropped, whichever way it leaves.
  const Underway underway;
  const Boards cells = board->GetBoardDir(dir);
  double due = Clock::Now();
  for (size_t k = 0; k < cells.size(); ++k) {
    Board& cell = *cells[k];
    // Taken before the burst, which may empty the cell. The handle is then asked again whether the
    // piece still exists.
    const Handle<Item> piece = cell.m_item;
    cell.Brust({.rangebrust = true, .sound = true});
    if (piece && dynamic_cast<const SpiralItem*>(piece.Get())) {
      m_EffectMgr->ItemSpecialEffect(piece->Object().Position());
      co_return;
    }
    // A tree takes the burst but no jam, and the walk ends at it.
    if (cell.GetPanel(PanelType::S_Tree)) co_return;
    // The answer replaces the flag, so this cell decides whether jam is carried on to the next.
    jam = cell.JamPanelCreateCountinue(jam);
    // No wait follows the last cell, so the walk stops counting as underway at once.
    if (k + 1 == cells.size()) break;

    if (k == 0 && noWaitOne) {
      co_await NextFrame();
      // Starts the count afresh after the single frame, so the next delay is a full one.
      due = Clock::Now();
    } else {
      // A late wake-up shortens the next wait: with a delay of 0.06, waking at 0.07 leaves 0.05
      // until 0.12.
      due += delay;
      co_await Seconds(static_cast<float>(due - Clock::Now()));
    }
  }
}

void AbilityManager::PlayTwinLine(TwinLinePlay play, const Board& board, ColorType color,
                                  float size) {
  // The member pointer picks the kind of line, so one helper serves them all. Without an effect
  // object nothing is drawn and the ability goes on.
  if (TwinLineEffect* line = m_EffectMgr->GetTwinLineEffect()) {
    (line->*play)(board.GetBoardPos(), color, size);
  }
}

void AbilityManager::PartnerBrust(Board* A, Board* B) {
  for (Board* cell : {A, B}) {
    if (cell) cell->CombineBrust(ItemType::None);
  }
}

// The first piece comes forward and doubles while the second shrinks to half behind it. Either may
// be null, unlike in the two steps below.
void AbilityManager::CombineEffect(Item* itemA, Item* itemB, float /*size*/) {
  if (itemA) {
    itemA->Object().SetPosition(itemA->Object().Position() - Vec3(0, 0, kCombineLift));
    tween::Scale(itemA->Object(), kCombineGrowth, kCombineMoveTime).SetEase(Ease::OutBack);
  }
  if (itemB) tween::Scale(itemB->Object(), kCombineShrink, kCombineMoveTime).SetEase(Ease::OutBack);
}

void AbilityManager::StartCombineEffect(Item* itemA, Item* itemB, float size, float dist,
                                        int /*effectCount*/) {
  // Both are needed, since the direction of the split comes from comparing their cells. Each must
  // still stand on a cell, as m_Board is followed without a check.
  if (!itemA || !itemB) return;
  for (Item* piece : {itemA, itemB}) {
    SceneObject& object = piece->Object();
    // Raised before the effect starts, so that the effect gets the raised position.
    object.SetPosition(object.Position() - Vec3(0, 0, kCombineLift));
    m_EffectMgr->ItemCombineEffect(object.Position(), object);
    tween::Scale(object, size, kCombineMoveTime).SetEase(Ease::OutBack);
  }
  const Board& cellA = *itemA->m_Board;
  const Board& cellB = *itemB->m_Board;
  const bool isAcross = cellA.Y == cellB.Y;
  // Along the axis that joins them; rows run downwards on the board and up in the world.
  const bool isAFirst = isAcross ? cellA.X < cellB.X : cellA.Y < cellB.Y;
  // Points from the first piece to the second. In a row, X 3 goes left and X 4 goes right; in a
  // column, Y 2 goes up and Y 3 goes down.
  const Vec3 apart = isAcross ? Vec3(dist, 0, 0) : Vec3(0, -dist, 0);
  Item& first = isAFirst ? *itemA : *itemB;
  Item& second = isAFirst ? *itemB : *itemA;
  tween::MoveBy(first.Object(), -apart, kCombineMoveTime).SetEase(Ease::OutBack);
  tween::MoveBy(second.Object(), apart, kCombineMoveTime).SetEase(Ease::OutBack);
}

void AbilityManager::EndCombineEffect(Item* itemA, Item* itemB, float /*size*/) {
  if (!itemA || !itemB) return;
  // Taken from where the pieces are at this moment, so the split should have finished by then.
  // Their scale and depth are not reset here.
  const Vec3 middle = (itemA->Object().Position() + itemB->Object().Position()) / 2.f;
  for (Item* piece : {itemA, itemB}) {
    tween::Move(piece->Object(), middle, kCombineMoveTime).SetEase(Ease::InBack);
  }
  SoundManager::Instance().PlayEffect("swish");
}

// The rings are passed by value because the routine outlives the call. The cell behind `jam` is
// only pointed to and must last until the final ring.
Routine AbilityManager::Co_BurstRings(std::vector<std::vector<Board*>> rings, const Board* jam) {
  const Underway underway;
  double due = Clock::Now();
  for (size_t i = 0; i < rings.size(); ++i) {
    if (i > 0) {
      // The first ring bursts at once, and later ones are timed from the start, so late wake-ups
      // do not add up.
      due += RoundBrustDelay;
      co_await Seconds(static_cast<float>(due - Clock::Now()));
    }
    for (Board* cell : rings[i]) {
      cell->Brust({.rangebrust = true, .sound = true});
      // The source is asked again for every cell, so if it becomes jammed midway, the cells after
      // that are jammed too.
      if (jam && jam->IsJamBoard) cell->JamPanelCreate(0);
    }
  }
  // One more delay follows the last ring, giving it its time before the routine ends: three rings
  // burst at 0, 0.1 and 0.2, and the end comes at 0.3.
  due += RoundBrustDelay;
  co_await Seconds(static_cast<float>(due - Clock::Now()));
}
