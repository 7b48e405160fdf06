// Shows a list of sprites in turn on the object's SpriteRenderer, Image or SpriteMask. It runs
// while it is enabled, and disables itself when it runs out or has nothing to show.
//
//   "FrameAnimation": { "frames": ["flame_0", "flame_1"], "frameRate": 12, "loop": true }
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"

struct Sprite;

class FrameAnimation : public Component {
 public:
  // Goes on from the current frame; from the first when it had run out.
  void Play();
  virtual void Pause() { SetEnabled(false); }
  // Shows the first frame, which for a negative rate is the list's last.
  void ResetToBeginning();

  void Describe(Fields& field) override;

  std::vector<const Sprite*> frames;
  // Frames a second; negative runs backwards. A frame lasts a whole number of ticks, rounded up.
  int frameRate = 20;
  bool loop = true;

 protected:
  // Null when there are no frames.
  const Sprite* CurrentSprite() const;
  // With nothing to show it on, this disables the animation.
  void SetShownSprite(const Sprite* sprite);

  virtual void OnFrameShown() {}
  // The last frame of an animation that does not loop has had its time.
  virtual void OnRunOut() {}

 private:
  void OnCreate() override { m_index = FirstIndex(); }
  void OnEnable() override { ShowFrame(); }
  void OnUpdate() override;

  void ShowFrame();
  int FrameCount() const { return static_cast<int>(frames.size()); }
  int FirstIndex() const;
  int NextIndex() const { return m_index + (frameRate > 0 ? 1 : -1); }
  bool IsAtEnd() const;

  Component* m_holder = nullptr;
  int m_index = 0;
  int64_t m_dueTick = 0;
};
