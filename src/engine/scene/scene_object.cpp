/*
 * Maintains the object tree: parents own their children, and each object caches whether it and all
 * its ancestors are switched on. A change of switch or parent first spreads the new flags
 * downwards, then lets the affected components run their hooks. Destroy switches the object off at
 * once but leaves the freeing to the scene, so pointers in use stay valid meanwhile.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <cassert>

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::AddChild(std::string name) {
  SceneObject& child = *m_children.emplace_back(new SceneObject(std::move(name)));
  child.m_parent = this;
  child.m_isActive = m_isActive;
  return child;
}

void SceneObject::SetParent(SceneObject& parent, Keep keep) {
  // A parent inside this object would close a cycle of owners.
  assert(!parent.IsWithin(*this));
  // Read before Detach, while the old parent still counts.
  const Vec3 position = Position();
  const float rotation = Rotation();
  const Vec3 scale = WorldScale();

  parent.m_children.push_back(Detach());
  m_parent = &parent;
  InvalidatePlacement();
  // By index, so that a hook may add components to this object.
  for (size_t i = 0; i < m_components.size(); ++i) m_components[i]->OnReparent();

  if (keep == Keep::WorldPlacement) {
    const Vec3 parentScale = parent.WorldScale();
    SetPosition(position);
    // Only the depth angle is converted: a world rotation of 90 under a parent at 30 becomes 60.
    SetLocalAngles({m_angles.x, m_angles.y, rotation - parent.Rotation()});
    // A parent flattened to zero on some axis cannot be divided by, so the local scale stays.
    if (parentScale.x * parentScale.y * parentScale.z != 0) SetLocalScale(scale / parentScale);
  }
  RefreshActive();
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
  auto& siblings = m_parent->m_children;
  const auto place = siblings.begin() + SiblingIndex();
  std::unique_ptr<SceneObject> self = std::move(*place);
  siblings.erase(place);
  m_parent = nullptr;
  return self;
}

int SceneObject::SiblingIndex() const {
  const auto& siblings = m_parent->m_children;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
  return static_cast<int>(place - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  // Kept because Detach clears m_parent.
  SceneObject* parent = m_parent;
  std::unique_ptr<SceneObject> self = Detach();
  auto& siblings = parent->m_children;
  // The object is already out of the list: among three siblings the highest index is 2.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, std::move(self));
  m_parent = parent;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

SceneObject* SceneObject::Find(std::string_view path) {
  const size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);

  SceneObject* next = nullptr;
  // An empty step stays here, which also serves a leading slash.
  if (name.empty() || name == ".") {
    next = this;
  } else if (name == "..") {
    next = m_parent;
  } else if (const auto child = std::ranges::find(m_children, name, &SceneObject::m_name);
             child != m_children.end()) {
    next = child->get();
  }
  // "../Bar" goes to the parent, which then looks for "Bar".
  return next && slash != path.npos ? next->Find(path.substr(slash + 1)) : next;
}

void SceneObject::SetActive(bool active) {
  // A destroyed object cannot be switched on again.
  if (active == m_isActiveSelf || m_isDestroyed) return;
  m_isActiveSelf = active;
  // Depends on the object's own switch: one that is inactive merely through an ancestor keeps its
  // calls.
  if (!active) CancelCallsOfParts();
  RefreshActive();
}

// All flags are settled before the first hook runs, so a hook may change the hierarchy again.
void SceneObject::RefreshActive() {
  std::vector<Component*> changed;
  SpreadActive(changed);
  for (Component* component : changed) component->RefreshLive();
}

void SceneObject::SpreadActive(std::vector<Component*>& changed) {
  const bool isActive = m_isActiveSelf && (!m_parent || m_parent->m_isActive);
  // The objects below depend on this flag alone, so if it is unchanged the walk can end here.
  if (isActive == m_isActive) return;

  m_isActive = isActive;
  for (const auto& component : m_components) {
    // Routines end before any OnDisable runs, in the whole subtree.
    if (!isActive) component->StopRoutines();
    changed.push_back(component.get());
  }
  for (const auto& child : m_children) child->SpreadActive(changed);
}

void SceneObject::CancelCallsOfParts() {
  for (const auto& component : m_components) component->CancelCalls();
  for (const auto& child : m_children) {
    if (!child->m_isInstanceRoot) child->CancelCallsOfParts();
  }
}

bool SceneObject::AcceptsCalls() const {
  // Looks up as far as the nearest instance root, mirroring how far CancelCallsOfParts reaches
  // down. An instance under a switched-off object still accepts calls.
  return m_isActiveSelf && (m_isInstanceRoot || !m_parent || m_parent->AcceptsCalls());
}

void SceneObject::EndScope() {
  for (Component* component : AllComponents()) {
    component->StopRoutines();
    component->CancelCalls();
  }
  TheEngine().GetTweens().KillWithin(*this);
}

void SceneObject::Destroy() {
  // A second call must not queue the object again.
  if (std::exchange(m_isDestroyed, true)) return;
  m_isActiveSelf = false;
  RefreshActive();
  // After the disable hooks, so that calls and tweens they started end too. It also reaches the
  // separate instances below.
  EndScope();
  TheEngine().GetScene().FreeLater(*this);
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  component->m_object = this;
  // The bits gather over all components, which makes HasDrawRole a single test.
  m_drawRoles |= RoleBit(component->GetDrawRole());
  return *m_components.emplace_back(std::move(component));
}

Component& SceneObject::AddAndWake(std::unique_ptr<Component> component) {
  Component& added = Attach(std::move(component));
  added.Create();
  added.MakeReady();
  return added;
}

std::vector<Component*> SceneObject::AllComponents() const {
  std::vector<Component*> list;
  CollectComponents(list);
  return list;
}

void SceneObject::CollectComponents(std::vector<Component*>& list) const {
  // Own components come before those of the children, so creation hooks run from parent to child.
  for (const auto& component : m_components) list.push_back(component.get());
  for (const auto& child : m_children) child->CollectComponents(list);
}
