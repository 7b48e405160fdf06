/*
 * Turns the starting local offset back by the target's rotation in each late update, leaving the
 * depth alone.
 */
#include "game/items/shadow_pos.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/scene/scene_fields.h"

void ShadowPos::Describe(Fields& field) {
  field("m_target", m_target);
}

void ShadowPos::OnCreate() {
  m_offset = Vec2(Object().LocalPosition());
}

void ShadowPos::OnLateUpdate() {
  if (!m_target) return;
  // At 90 degrees an offset of (1, 0) becomes (0, -1), which the parent's turn brings back to (1,
  // 0).
  const float angle = glm::radians(-m_target->LocalRotation());
  const Vec2 offset = m_offset * std::cos(angle) + Vec2(-m_offset.y, m_offset.x) * std::sin(angle);
  Object().SetLocalPosition({offset, Object().LocalPosition().z});
}
