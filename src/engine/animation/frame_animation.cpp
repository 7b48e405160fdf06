/*
 * Steps an index through the list of sprites, one step whenever the current frame's due tick is
 * reached. ShowFrame sets that tick and writes the sprite, and playing, resetting, enabling and
 * stepping all go through it.
 */
#include "engine/animation/frame_animation.h"

#include <cmath>

#include "engine/animation/sprite_holder.h"
#include "engine/render/sprite.h"
#include "engine/scene/clock.h"
#include "engine/scene/scene_fields.h"

void FrameAnimation::Play() {
  if (frames.empty()) return;
  // An animation paused midway keeps its index; one that stands at its end starts over.
  if (!IsEnabled() && IsAtEnd()) m_index = FirstIndex();
  SetEnabled(true);
  ShowFrame();
}

void FrameAnimation::ResetToBeginning() {
  m_index = FirstIndex();
  ShowFrame();
}

void FrameAnimation::Describe(Fields& field) {
  field("frames", frames);
  field("frameRate", frameRate);
  field("loop", loop);
}

const Sprite* FrameAnimation::CurrentSprite() const {
  return m_index < FrameCount() ? frames[m_index] : nullptr;
}

void FrameAnimation::SetShownSprite(const Sprite* sprite) {
  // Looked up on first use and kept; a failed search is repeated next time.
  if (!m_holder) m_holder = FindSpriteHolder(Object());
  if (m_holder) {
    SpriteOf(*m_holder) = sprite;
  } else {
    SetEnabled(false);
  }
}

void FrameAnimation::OnUpdate() {
  if (frames.empty()) return SetEnabled(false);
  if (frameRate == 0 || Clock::Tick() < m_dueTick) return;

  if (IsAtEnd()) {
    // Disabled before the hook, so that an override may call Play again.
    SetEnabled(false);
    OnRunOut();
  } else {
    // Adding the count keeps a backward step in range: with 4 frames, index 0 goes to (-1 + 4) % 4
    // = 3.
    m_index = (NextIndex() + FrameCount()) % FrameCount();
    ShowFrame();
  }
}

void FrameAnimation::ShowFrame() {
  if (frames.empty()) return;
  if (frameRate != 0) m_dueTick = Clock::Tick() + Clock::TicksFor(std::abs(1.f / frameRate));
  SetShownSprite(CurrentSprite());
  OnFrameShown();
}

int FrameAnimation::FirstIndex() const {
  return frameRate < 0 && !frames.empty() ? FrameCount() - 1 : 0;
}

bool FrameAnimation::IsAtEnd() const {
  return !loop && (NextIndex() < 0 || NextIndex() >= FrameCount());
}
