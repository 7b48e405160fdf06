/*
 * Shows either the open or the shut eyes by activating one renderer's object and deactivating the
 * other's. That active state is also the record that CO_Ani reads before each wait.
 */
#include "game/items/item_eye_ani.h"

#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_fields.h"

namespace {

// An empty list leaves the picture alone. A negative colour index turns into a huge size_t, so it
// too falls back to entry 0.
void ShowEntry(SpriteRenderer& eyes, const std::vector<const Sprite*>& sprites, size_t index) {
  if (!sprites.empty()) eyes.sprite = sprites[index < sprites.size() ? index : 0];
}

}  // namespace

void ItemEyeAni::Describe(Fields& field) {
  field("m_open", m_open);
  field("m_close", m_close);
  field("m_openSprite", m_openSprite);
  field("m_closeSprite", m_closeSprite);
}

void ItemEyeAni::OnCreate() {
  if (!m_open || !m_close) throw DataError(Object().Name() + ": eyes need m_open and m_close");
}

void ItemEyeAni::SetColor(int idx) {
  ShowEntry(*m_open, m_openSprite, idx);
  ShowEntry(*m_close, m_closeSprite, idx);
  SetOpen(EffectRandom().Range(0, 2) == 0);
}

Routine ItemEyeAni::CO_Ani() {
  constexpr float kMinOpenTime = 3, kMaxOpenTime = 5;
  constexpr float kMinShutTime = 1, kMaxShutTime = 3;
  while (true) {
    const bool isOpen = m_open->Object().IsActiveSelf();
    const float time = isOpen ? EffectRandom().Range(kMinOpenTime, kMaxOpenTime)
                              : EffectRandom().Range(kMinShutTime, kMaxShutTime);
    co_await Seconds(time);
    // Flips the state read before the wait, so if SetColor has flipped it meanwhile, nothing
    // changes.
    SetOpen(!isOpen);
  }
}

void ItemEyeAni::SetOpen(bool isOpen) {
  m_open->Object().SetActive(isOpen);
  m_close->Object().SetActive(!isOpen);
}
