/*
 * Draws the bear with a skeleton if it has one and with Item's sprites if not, and supplies its
 * burst, effects and mission report. The jump and the idle use separate tracks, so PlayJump leaves
 * the breathing running, whereas SetSprite and ResetSprite clear the tracks and must start the
 * idle again.
 */
#include "game/items/jelly_bear_item.h"

#include "engine/animation/skeleton.h"
#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene_fields.h"
#include "game/board/board.h"
#include "game/core/sound_manager.h"
#include "game/effects/effect_manager.h"
#include "game/match/mission_manager.h"

namespace {

constexpr float kJumpTimeScale = 2;
constexpr char kJumpAnimation[] = "move";
constexpr int kJumpTrack = 0;
// Beneath the jump, on a track of its own. Each bear breathes at a pace of its own, so that a
// crowd of them does not blink as one.
constexpr char kIdleAnimation[] = "idle";
constexpr int kIdleTrack = 1;
constexpr float kIdlePaceMin = 0.85f;
constexpr float kIdlePaceMax = 1.15f;

// Null is accepted because a template may leave the effects out.
void Restart(ParticleSystem* system) {
  if (!system) return;
  if (system->IsPlaying()) system->Stop();
  system->Play();
}

void StopPlaying(ParticleSystem* system) {
  if (system && system->IsPlaying()) system->Stop();
}

}  // namespace

void JellyBearItem::Describe(Fields& field) {
  Item::Describe(field);
  field("m_animation", m_animation);
  field("Effect", Effect);
  field("AnimEffect", AnimEffect);
}

void JellyBearItem::OnDisable() {
  // Without the base call m_Count would rise at each enabling and never fall.
  CountedItem::OnDisable();
  StopRoutines();
  StopPlaying(AnimEffect.Get());
  StopPlaying(Effect.Get());
}

void JellyBearItem::Brust(Action Complete) {
  EffectManager::Instance->JellyBearEffect(m_Board->GetBoardPos(), ColorIndex(m_Color));
  SoundManager::Instance().PlayEffect("bear_destroy");
  StartRoutine(Co_GoOnAtOnce(std::move(Complete)));
}

void JellyBearItem::ReportToMissions() {
  MissionManager::Instance->MissionApply(Object(), MissionType::Bear, MissionKind::Bear);
}

void JellyBearItem::SetSprite(int index) {
  // With a skeleton, index 2 wears "green"; an index past the skins goes to the sprite list, and a
  // negative one changes nothing.
  if (!m_animation || index >= std::ssize(kSkins)) return Item::SetSprite(index);
  if (index < 0) return;
  // Built anew each time, so the skin holds one colour and nothing of the last.
  Skin skin{kSkinName};
  skin.Add(m_animation->Data().GetSkin(kSkins[index]));
  m_animation->SetSkin(std::move(skin));
  m_animation->ClearTracks();
  m_animation->color = kWhite;
  PlayIdle();
}

void JellyBearItem::ResetSprite() {
  Item::ResetSprite();
  if (!m_animation) return;
  m_animation->color = kWhite;
  m_animation->ClearTracks();
  PlayIdle();
}

void JellyBearItem::PlayEffect() {
  Restart(Effect.Get());
}

Item* JellyBearItem::CreateShadow() {
  // The cast relies on the base asking the board for this piece's own m_ItemType. Null, when
  // shadows are off, passes through.
  auto* shadow = static_cast<JellyBearItem*>(Item::CreateShadow());
  // The base darkens only the sprite renderer. This has to follow the creation, because SetSprite
  // turns the skeleton white.
  if (shadow && shadow->m_animation && m_animation)
    shadow->m_animation->color = WithAlpha(kBlack, kShadowAlpha);
  return shadow;
}

void JellyBearItem::PlayJump() {
  if (!m_animation) return;
  const SkeletonPlayback playback{.loop = false, .timeScale = kJumpTimeScale};
  m_animation->Play(kJumpTrack, kJumpAnimation, playback);
  // Queued behind the first pass; at double speed the two together last as long as one at normal
  // speed.
  m_animation->Queue(kJumpTrack, kJumpAnimation, playback);
}

void JellyBearItem::PlayIdle() {
  // Both callers have already made sure that m_animation is set.
  if (!m_animation->Data().FindAnimation(kIdleAnimation)) return;
  const float pace = EffectRandom().Range(kIdlePaceMin, kIdlePaceMax);
  m_animation->Play(kIdleTrack, kIdleAnimation, {.loop = true, .timeScale = pace});
}
