#include "game/ui/widgets/tween_component.h"

#include "engine/io/fields.h"

void TweenComponent::Describe(Fields& field) {
  field("m_animationCurve", m_animationCurve);
  field("m_duration", m_duration);
  field("m_delay", m_delay);
  field("m_loop", m_loop);
  field("m_loopType", m_loopType);
  field.Require(m_duration >= 0 && m_delay >= 0, "m_duration and m_delay must not be negative");
}

void TweenComponent::Pause() {
  if (m_tween) m_tween->Pause();
}

void TweenComponent::ResetToBeginning() {
  if (m_tween) m_tween->Rewind();
}

// It tweens the progress rather than the property, so the start value holds even when the property
// is changed before the first step.
void TweenComponent::SetTween() {
  if (m_tween) m_tween->Kill();
  m_tween = tween::Value(Prepare(), 0, 1, m_duration, [this](float progress) { Show(progress); })
                .SetEase(m_animationCurve)
                .SetDelay(m_delay)
                .SetLoops(m_loop, m_loopType);
  Show(0);
}

void TweenComponent::OnEnable() {
  if (m_tween) PlayForward();
}

Tween TweenComponent::ActiveTween() {
  if (!m_tween || !m_tween->IsActive()) SetTween();
  return *m_tween;
}
