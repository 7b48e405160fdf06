/*
 * Keeps each object's world transform as a cache over its local position, angles and scale. A
 * setter stores the local value and marks the object and its descendants stale; LocalToWorld
 * rebuilds on the next read. World setters convert through the parent, then use the local ones.
 */
#include "engine/scene/scene_object.h"

void SceneObject::SetLocalPosition(Vec3 position) {
  m_position = position;
  InvalidatePlacement();
}

void SceneObject::SetLocalAngles(Vec3 angles) {
  m_angles = angles;
  InvalidatePlacement();
}

void SceneObject::SetLocalScale(Vec3 scale) {
  m_scale = scale;
  InvalidatePlacement();
}

const Affine& SceneObject::LocalToWorld() const {
  if (m_isPlacementStale) {
    const Affine local = Affine::FromPlacement(m_position, m_angles, m_scale);
    // Refreshing the parent first leaves no stale ancestor above a fresh object, which
    // InvalidatePlacement's early return relies on.
    m_localToWorld = m_parent ? m_parent->LocalToWorld() * local : local;
    m_isPlacementStale = false;
  }
  return m_localToWorld;
}

void SceneObject::SetPosition(Vec3 position) {
  SetLocalPosition(m_parent ? m_parent->LocalToWorld().Unmap(position) : position);
}

float SceneObject::Rotation() const {
  return m_angles.z + (m_parent ? m_parent->Rotation() : 0);
}

void SceneObject::SetRotation(float degrees) {
  // Under a parent turned 30 degrees, asking for 90 stores 60.
  SetLocalRotation(degrees - (m_parent ? m_parent->Rotation() : 0));
}

Vec3 SceneObject::WorldScale() const {
  return m_parent ? m_parent->WorldScale() * m_scale : m_scale;
}

// Everything below a stale object is stale already.
void SceneObject::InvalidatePlacement() {
  if (std::exchange(m_isPlacementStale, true)) return;
  for (const auto& child : m_children) child->InvalidatePlacement();
}
