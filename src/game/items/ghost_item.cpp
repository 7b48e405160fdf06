/*
 * Runs the ghost's dance and hands its bursts to the ghost ability. Co_Idle alternates rests and
 * slow dances from the moment the object is enabled, until PlayBrust stops it and starts the fast
 * dance. Init and OnDisable both go through Stop, so a reused piece begins on its first frame with
 * its spray hidden.
 */
#include "game/items/ghost_item.h"

#include "engine/animation/frame_animation.h"
#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_fields.h"
#include "game/abilities/ability_manager.h"

void GhostItem::Describe(Fields& field) {
  Item::Describe(field);
  field("m_animation", m_animation);
  field("m_shadow", m_shadow);
  field("m_Effect", m_Effect);
  field("m_startPos", m_startPos);
}

void GhostItem::OnCreate() {
  Item::OnCreate();
  // The other methods use m_animation unchecked, so a template without it is refused here.
  if (!m_animation) throw DataError(Object().Name() + ": a ghost needs m_animation");
}

void GhostItem::OnEnable() {
  m_idle = StartRoutine(Co_Idle());
}

void GhostItem::Init(Board& board, ItemType type, ColorType color) {
  Item::Init(board, type, color);
  m_animation->Object().SetActive(true);
  if (m_shadow) m_shadow->Object().SetActive(false);
  Stop();
}

void GhostItem::Brust(Action Complete) {
  PlayBrust();
  AbilityManager::Instance->Ability_Ghost(*m_Board, Complete, /*iscombine=*/false);
}

void GhostItem::CombineBrust(ItemType combinetype, Action Complete) {
  // Stored before the ability starts, so it is in place while the ability runs.
  m_Conbinetype = combinetype;
  PlayBrust();
  AbilityManager::Instance->Ability_Ghost(*m_Board, Complete, /*iscombine=*/true);
}

Item* GhostItem::CreateShadow() {
  constexpr float kShadowDepth = 0.1f;
  // The copy comes from the base class and is reshaped below: its dancing body is hidden and its
  // shadow sprite shown.
  auto* copy = m_shadow ? static_cast<GhostItem*>(Item::CreateShadow()) : nullptr;
  if (!copy) return nullptr;

  copy->m_animation->Object().SetActive(false);
  copy->m_shadow->Object().SetActive(true);
  copy->m_shadow->Object().SetLocalPosition({0, 0, kShadowDepth});
  return copy;
}

void GhostItem::PlayBrust() {
  constexpr int kBrustFrameRate = 48;
  // The idle routine must end first, or its next Pause would freeze the burst dance midway.
  m_idle.Stop();
  Dance(kBrustFrameRate);
  if (m_Effect) m_Effect->Object().SetActive(true);
}

Routine GhostItem::Co_Idle() {
  constexpr int kIdleFrameRate = 16;
  constexpr float kMinRestTime = 4, kMaxRestTime = 6;
  constexpr float kMinDanceTime = 2, kMaxDanceTime = 3;
  while (true) {
    // The rest comes before the first dance, and its random length, 4 to 6 seconds, keeps ghosts
    // from dancing in step.
    co_await Seconds(EffectRandom().Range(kMinRestTime, kMaxRestTime));
    Dance(kIdleFrameRate);
    co_await Seconds(EffectRandom().Range(kMinDanceTime, kMaxDanceTime));
    m_animation->Pause();
  }
}

void GhostItem::Dance(int frameRate) {
  m_animation->frameRate = frameRate;
  m_animation->Play();
}

void GhostItem::Stop() {
  // Rewinds as well as pausing, whereas the idle routine just pauses between dances.
  m_animation->ResetToBeginning();
  m_animation->Pause();
  if (m_Effect) m_Effect->Object().SetActive(false);
}
