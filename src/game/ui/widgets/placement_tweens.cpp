/*
 * Mixes two scales or two angles by the tween's progress. The scale tween also remembers the scale
 * it first finds, for resetting.
 */
#include "game/ui/widgets/placement_tweens.h"

#include "engine/scene/scene_fields.h"

void DOTweenScale::Describe(Fields& field) {
  TweenComponent::Describe(field);
  field("m_from", m_from);
  field("m_to", m_to);
}

void DOTweenScale::ResetToBeginning() {
  InitDefult();
  TweenComponent::ResetToBeginning();
  // Comes after the rewind, so that the remembered scale wins over whatever the rewind shows.
  Object().SetLocalScale(*m_defult);
}

TweenTarget DOTweenScale::Prepare() {
  InitDefult();
  return Object();
}

void DOTweenScale::Show(float progress) {
  Object().SetLocalScale(glm::mix(m_from, m_to, progress));
}

void DOTweenScale::InitDefult() {
  if (!m_defult) m_defult = Object().LocalScale();
}

void DOTweenRotate::Describe(Fields& field) {
  TweenComponent::Describe(field);
  field("m_from", m_from);
  field("m_to", m_to);
}

void DOTweenRotate::Show(float progress) {
  Object().SetLocalAngles(glm::mix(m_from, m_to, progress));
}
