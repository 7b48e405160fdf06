// The game's two frame animations: one that reports its end, and one that also shapes a mask.
#pragma once

#include "engine/animation/frame_animation.h"

using AniCallback = Action;

class UI2DSpriteAnimationEx : public FrameAnimation {
 public:
  // The callback runs once, when the animation runs out. Without one, an earlier one stays.
  void Play(AniCallback callback = nullptr);
  // Drops the callback and shows nothing.
  void Stop();

 private:
  void OnRunOut() override;
  void ResetSprite() { SetShownSprite(nullptr); }

  AniCallback mCallback;
};

// The SpriteMask of the same object follows every frame that is shown.
class UI2DSpriteAnimationWithMask : public FrameAnimation {
 public:
  // Also empties the mask.
  void Pause() override;

  void UpdateSpriteMask() { SetMaskSprite(CurrentSprite()); }
  void ResetSpriteMask() { SetMaskSprite(nullptr); }

 private:
  void OnFrameShown() override { UpdateSpriteMask(); }
  void SetMaskSprite(const Sprite* sprite);
};
