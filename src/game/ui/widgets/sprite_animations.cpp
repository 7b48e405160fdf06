/*
 * Adds an end callback to one frame animation and a mask to another. Play stores the callback,
 * OnRunOut takes it out and calls it, and Stop drops it uncalled.
 */
#include "game/ui/widgets/sprite_animations.h"

#include <utility>

#include "engine/render/sprite_mask.h"
#include "engine/scene/scene_object.h"

void UI2DSpriteAnimationEx::Play(AniCallback callback) {
  // Without frames the new callback is not even stored.
  if (frames.empty()) return;
  if (callback) mCallback = std::move(callback);
  FrameAnimation::Play();
}

void UI2DSpriteAnimationEx::Stop() {
  SetEnabled(false);
  mCallback = nullptr;
  ResetSprite();
}

// Dropped first, so that the callback may play the animation again with another.
void UI2DSpriteAnimationEx::OnRunOut() {
  if (const AniCallback callback = std::exchange(mCallback, nullptr)) callback();
}

void UI2DSpriteAnimationWithMask::Pause() {
  FrameAnimation::Pause();
  ResetSpriteMask();
}

void UI2DSpriteAnimationWithMask::SetMaskSprite(const Sprite* sprite) {
  if (auto* mask = Object().GetComponent<SpriteMask>()) mask->sprite = sprite;
}
