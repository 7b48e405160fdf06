/*
 * Shows how the blockers and collected pieces leave the board. A burst plays its effect and sound
 * and then passes Complete to Co_GoOnAtOnce, so the caller's next step hangs on Complete being
 * handed on down each path. Food differs: its burst merely completes, and Take plays its exit. The
 * ReportToMissions overrides tell MissionManager what was cleared. The managers are used without
 * null checks and must exist first.
 */
#include "game/items/blocker_items.h"

#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_fields.h"
#include "engine/scene/scene_object.h"
#include "game/board/board.h"
#include "game/core/sound_manager.h"
#include "game/effects/effect_manager.h"
#include "game/effects/item_effect.h"
#include "game/items/item_manager.h"
#include "game/match/mission_manager.h"
#include "game/panels/bottle_cage_panel.h"

void DonutItem::Brust(Action Complete) {
  // Effect and sound play here whatever m_BrustEffect and m_BrustSound say; the spiral does the
  // same, while the mystery box, chameleon and key obey those flags.
  EffectManager::Instance->DonutEffect(m_Board->GetBoardPos());
  SoundManager::Instance().PlayEffect("defense_destroy");
  StartRoutine(Co_GoOnAtOnce(std::move(Complete)));
}

void DonutItem::ReportToMissions() {
  MissionManager::Instance->MissionApply(Object(), MissionType::OrderN, MissionKind::Donut);
}

void SpiralItem::Brust(Action Complete) {
  EffectManager::Instance->SpiralEffect(m_Board->GetBoardPos());
  SoundManager::Instance().PlayEffect("spiral_destroy");
  StartRoutine(Co_GoOnAtOnce(std::move(Complete)));
}

void SpiralItem::ReportToMissions() {
  MissionManager::Instance->MissionApply(Object(), MissionType::OrderN, MissionKind::Spiral);
}

void MysteryItem::Brust(Action Complete) {
  if (m_BrustEffect) {
    const Vec3 at = m_Board->GetBoardPos();
    EffectManager::Instance->GetDefaultEffect()->Play(at, ItemEffectType::Ring, m_Color, 1);
    EffectManager::Instance->BonusItemChangeEffect(at);
  }
  if (m_BrustSound) SoundManager::Instance().PlayEffect("combo1");
  StartRoutine(Co_GoOnAtOnce(std::move(Complete)));
}

void ChameleonItem::Describe(Fields& field) {
  Item::Describe(field);
  field("Light", Light);
}

void ChameleonItem::Brust(Action Complete) {
  if (m_BrustEffect) {
    EffectManager::Instance->ChameleonEffect(m_Board->GetBoardPos(), ColorIndex(m_Color));
  }
  if (m_BrustSound) SoundManager::Instance().PlayEffect("combo1");
  StartRoutine(Co_GoOnAtOnce(std::move(Complete)));
}

void ChameleonItem::SetColor(ColorType color) {
  Item::SetColor(color);
  // A colour that is not a real one leaves the glow as it was.
  if (!Light || !IsRealColor(color)) return;
  // Stopped and played again, so that the glow starts afresh in the new colour.
  if (Light->IsPlaying()) Light->Stop();
  // The light keeps its own alpha: a glow set up at 0.4 stays at 0.4 in the new colour.
  Light->SetStartColor(WithAlpha(ItemManager::Instance->GetColor(color), Light->StartColor().a));
  Light->Play();
}

// The last cage listed is the first to be sent a key.
void KeyItem::Brust(Action Complete) {
  const auto& cages = Board::ListBottlePanel;
  // The index is unsigned, so it is tested before it is lowered: three cages give 2, 1, 0, and an
  // empty list gives no pass.
  for (size_t i = cages.size(); i-- > 0;) {
    if (BottleCagePanel* cage = cages[i]) cage->BottleBrust(*this);
  }
  // The shine stands in for the keys when there is no cage to send them to.
  if (cages.empty() && m_BrustEffect) {
    EffectManager::Instance->GetDefaultEffect()->Play(m_Board->GetBoardPos(), ItemEffectType::Shine,
                                                      m_Color, 1);
  }
  if (m_BrustSound) SoundManager::Instance().PlayEffect("combo1");
  StartRoutine(Co_GoOnAtOnce(std::move(Complete)));
}

void FoodItem::Describe(Fields& field) {
  Item::Describe(field);
  field("m_Effect", m_Effect);
}

void FoodItem::Init(Board& board, ItemType type, ColorType color) {
  Item::Init(board, type, color);
  // Misson_Food1 gives sprite 0 and the type after it sprite 1, so the food types must follow one
  // another in the order of the sprites.
  SetSprite(static_cast<int>(type) - static_cast<int>(ItemType::Misson_Food1));
  // Co_Take switches this off, so a piece that is used again needs it back on.
  if (m_Effect) m_Effect->SetActive(true);
}

void FoodItem::Take(Action Complete) {
  StartRoutine(Co_Take(std::move(Complete)));
}

// Complete is taken by value because the routine outlives the call that starts it; a reference
// could dangle after the wait.
Routine FoodItem::Co_Take(Action Complete) {
  constexpr float kInFrontOfTheBoard = -2;
  constexpr float kLeavingTime = 0.5f;
  if (m_Effect) m_Effect->SetActive(false);
  SceneObject& sprite = m_SpriteRender->Object();
  const Vec3 at = sprite.LocalPosition();
  sprite.SetLocalPosition({at.x, at.y, kInFrontOfTheBoard});
  co_await Seconds(kLeavingTime);
  SoundManager::Instance().PlayEffect("food_down");
  // Called last, so whoever waits goes on after the half second in front of the board.
  Complete();
}

void FoodItem::ReportToMissions() {
  EffectManager::Instance->BonusItemChangeEffect(Object().Position());
  MissionManager::Instance->MissionApply(Object(), MissionType::Food, FoodMissionKind(m_ItemType));
}
