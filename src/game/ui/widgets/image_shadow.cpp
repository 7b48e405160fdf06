/*
 * Tweens one number, the shadow's drop, from 0 to m_height and back, while each late update places
 * the shadow below the object by that drop. Enabling shows the shadow and starts the hop.
 */
#include "game/ui/widgets/image_shadow.h"

#include "engine/scene/scene_fields.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

void ImageShadow::Describe(Fields& field) {
  field("m_shadow", m_shadow);
  field("m_height", m_height);
  field("m_size", m_size);
  field("m_fadeIn", m_fadeIn);
  field("m_fadeOut", m_fadeOut);
}

void ImageShadow::OnEnable() {
  if (m_shadow) m_shadow->Object().SetActive(true);
  m_moveHeight = 0;
  StartRoutine(Co_Hop());
}

void ImageShadow::OnDisable() {
  tween::Kill(*this);
  if (m_shadow) m_shadow->Object().SetActive(false);
}

Routine ImageShadow::Co_Hop() {
  co_await NextFrame();
  const auto drop = [this](float height) { m_moveHeight = height; };
  tween::Sequence(*this)
      .Append(tween::Value(*this, 0, m_height, m_fadeIn, drop))
      .Append(tween::Value(*this, m_height, 0, m_fadeOut, drop));
}

void ImageShadow::OnLateUpdate() {
  if (!m_shadow || !m_shadow->Object().IsActive()) return;
  SceneObject& shadow = m_shadow->Object();
  // The place is set in world units but scale and angles are local, so the two match only under
  // parents scaled and turned alike.
  shadow.SetPosition(Object().Position() - Vec3(0, m_moveHeight, 0));
  shadow.SetLocalScale(Object().LocalScale() * m_size);
  shadow.SetLocalAngles(Object().LocalAngles());
}
