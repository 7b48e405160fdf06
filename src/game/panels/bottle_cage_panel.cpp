/*
 * Opens the jar by keys: BottleBrust starts a routine that sends a copy of the key over, waits for
 * it to land and then takes one point off Defence. The landing that uses up the last point calls
 * Open, which frees the cell. Meanwhile PanelBrustingCount on the jar's cell tells that hits are
 * still under way.
 */
#include "game/panels/bottle_cage_panel.h"

#include "engine/engine.h"
#include "engine/tween/tween.h"
#include "game/board/board.h"
#include "game/core/sound_manager.h"
#include "game/effects/effect_manager.h"
#include "game/items/blocker_items.h"
#include "game/match/match_manager.h"
#include "game/match/mission_manager.h"
#include "game/util/completion.h"

void BottleCagePanel::BottleBrust(const KeyItem& key) {
  // Hands over the colour and the cell instead of the key, so that the waiting routine does not
  // depend on a piece that is bursting.
  StartRoutine(Co_Open(key.m_Color, key.m_Board));
}

void BottleCagePanel::MissionApply() {
  MissionManager::Instance->MissionApply(Object(), MissionType::OrderN, MissionKind::Bottle);
}

void BottleCagePanel::OnDisable() {
  // Set to zero, not lowered by one, because several keys may be in flight and each has added its
  // own.
  if (m_Board) m_Board->PanelBrustingCount = 0;
}

Routine BottleCagePanel::Co_Open(ColorType color, Board* keyCell) {
  // Raised before the flight and lowered after the hit: two keys on their way make 2, and the cell
  // is done only when both have landed.
  ++m_Board->PanelBrustingCount;
  const Completion landed;
  FlyKey(color, *keyCell, landed.Callback());
  co_await landed.Wait();

  SetSprite(--Defence);
  EffectManager::Instance->BottleEffect(m_Board->GetBoardPos(), Defence);
  SoundManager::Instance().PlayEffect("bottle_destroy");
  MatchManager::Instance->ScoreTextShow(DestoryScore, m_Board, ColorType::None);
  MissionApply();
  --m_Board->PanelBrustingCount;
  if (Defence <= 0) Open();
}

// The key swells as it leaps and shrinks into the lock. The flight is the key's own, so that it
// lands and goes even when the jar has gone first.
void BottleCagePanel::FlyKey(ColorType color, Board& keyCell, Action landed) {
  constexpr float kFlightTime = 0.8f;
  constexpr float kHalfFlight = kFlightTime / 2;
  constexpr float kLeastHeight = 2;
  constexpr float kMostHeight = 3;
  constexpr float kKeySwell = 1.5f;
  constexpr float kShadowSwell = 0.8f;
  constexpr float kLandingScale = 0.5f;
  constexpr float kGoneAfter = 1;
  constexpr Vec3 kInFront{0, 0, -1};

  Item& key = keyCell.CreateItem(ItemType::Key, color);
  key.Object().SetPosition(key.Object().Position() + kInFront);
  const Handle<Item> shadow = key.CreateShadow();
  // Has the same offset as the start, so the key stays in front for the whole flight.
  const Vec3 target = m_Board->GetBoardPos() + kInFront;
  const float height = GameRandom().Range(kLeastHeight, kMostHeight);

  SceneObject& flyer = key.Object();
  // The two scalings follow each other, 0.4 seconds each, while the jump inserted at 0 runs beside
  // them for the full 0.8.
  tween::Sequence(flyer)
      .Append(tween::Scale(flyer, kKeySwell, kHalfFlight).SetEase(Ease::OutCubic))
      .Append(tween::Scale(flyer, kLandingScale, kHalfFlight).SetEase(Ease::InCubic))
      .Insert(0, tween::Jump(flyer, target, height, kFlightTime).SetEase(Ease::Linear))
      .OnComplete([&key, shadow, landed = std::move(landed)] {
        key.ReStore(kGoneAfter);
        // The shadow is a separate object and may have gone before the key lands.
        if (shadow) shadow->DestoryShadow();
        landed();
      });
  if (!shadow) return;
  SceneObject& under = shadow->Object();
  tween::Sequence(under)
      .Append(tween::Scale(under, kShadowSwell, kHalfFlight).SetEase(Ease::OutCubic))
      .Append(tween::Scale(under, kLandingScale, kHalfFlight).SetEase(Ease::InCubic))
      .Insert(0, tween::Move(under, target, kFlightTime).SetEase(Ease::Linear));
}

void BottleCagePanel::Open() {
  m_Board->IsMatchingCheck = true;
  // This jar leaves the list first. Otherwise the test below would never find it empty, and the
  // last jar would leave the keys as they are.
  std::erase_if(Board::ListBottlePanel, [this](const auto& cage) { return cage.Get() == this; });
  if (Board::ListBottlePanel.empty() && KeyItem::m_Count > 0) {
    for (Board* cell : MatchManager::Instance->m_ListBoard) {
      if (!cell->Holds(ItemType::Key)) continue;
      // The new piece takes the key's colour, which is read while the key is still in the cell.
      cell->GenItem(ItemType::Normal, cell->m_item->m_Color);
      EffectManager::Instance->ItemChangeEffect(cell->GetBoardPos());
    }
  }
  // Comes last, since it gives up this very panel.
  m_Board->PanelDestroy(*this);
}
