/*
 * Keeps a row of backgrounds moving in fixed ticks. The start lines them up behind the first one;
 * after that each tick shifts all by the same step and sends those out of the visible area behind
 * their predecessor, the last being the predecessor of the first.
 */
#include "game/ui/widgets/background_scrolling.h"

#include "engine/scene/clock.h"
#include "engine/scene/scene_fields.h"
#include "engine/ui/rect_transform.h"

void BackgroundScrolling::Describe(Fields& field) {
  field("m_target", m_target);
  field("m_speed", m_speed);
  field("m_offset", m_offset);
  field("m_left", m_left);
  field("m_backgrounds", m_backgrounds);
  field.Require(m_target && std::ranges::all_of(m_backgrounds, &Handle<RectTransform>::Get),
                "the visible area and every background need a rectangle");
}

void BackgroundScrolling::OnStart() {
  // Goes upwards from 1, as each place is reckoned from the one before it.
  for (size_t i = 1; i < m_backgrounds.size(); ++i) PlaceBehindPrevious(i);
}

// All move before any is sent back, or the row would open a seam as wide as one step.
void BackgroundScrolling::OnFixedUpdate() {
  const Vec3 step{Heading() * m_speed * Clock::kTickSeconds, 0, 0};
  for (const auto& background : m_backgrounds) {
    background->Object().SetLocalPosition(background->Object().LocalPosition() + step);
  }
  for (size_t i = 0; i < m_backgrounds.size(); ++i) {
    if (HasLeft(*m_backgrounds[i])) PlaceBehindPrevious(i);
  }
}

bool BackgroundScrolling::HasLeft(const RectTransform& background) const {
  const Rect area = m_target->LocalRect();
  const Rect own = background.LocalRect();
  const float x = background.Object().LocalPosition().x;
  // Moving left, with the area's left edge at -400 and a background reaching 300 to the right of
  // its origin, it has left once x is below -700.
  return m_left ? x + own.max.x < area.min.x : x + own.min.x > area.max.x;
}

void BackgroundScrolling::PlaceBehindPrevious(size_t index) {
  const RectTransform& previous = index == 0 ? *m_backgrounds.back() : *m_backgrounds[index - 1];
  // Against the heading: on a strip moving left, a width of 600 and an offset of 10 put it 610 to
  // the right of the previous one.
  const Vec3 shift{-Heading() * (previous.Size().x + m_offset), 0, 0};
  m_backgrounds[index]->Object().SetLocalPosition(previous.Object().LocalPosition() + shift);
}
