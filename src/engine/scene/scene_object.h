// A node of the scene: a name, a placement relative to its parent, children and components.
// Objects are freed only between ticks, so a plain pointer is safe until the running tick ends;
// whatever keeps one for longer holds a Handle.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/small_vector.h"
#include "engine/scene/component.h"

// What stays as it is when an object gets another parent.
enum class Keep { LocalPlacement, WorldPlacement };

class alignas(64) SceneObject : public Tracked {
 public:
  ~SceneObject();

  const std::string& Name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }

  // Hierarchy.

  SceneObject* Parent() const { return m_parent; }
  const SmallVector<std::unique_ptr<SceneObject>>& Children() const { return m_children; }
  SceneObject& AddChild(std::string name);
  // The object becomes the parent's last child.
  void SetParent(SceneObject& parent, Keep keep = Keep::LocalPlacement);
  int SiblingIndex() const;
  // An index past the end makes it the last.
  void SetSiblingIndex(int index);
  // True for the object itself too.
  bool IsWithin(const SceneObject& ancestor) const;
  // Names joined by "/", where ".." is the parent and "." the object itself. Null when not found.
  SceneObject* Find(std::string_view path);

  // Life.

  // Switched on, as are all its ancestors.
  bool IsActive() const { return m_isActive; }
  bool IsActiveSelf() const { return m_isActiveSelf; }
  // Switching off ends the routines of everything below. It also drops the timed calls of the
  // object and of its own parts; a separate instance that merely hangs below keeps its calls.
  void SetActive(bool active);

  // The object and all below it are one scope: this ends their routines, timed calls and tweens.
  void EndScope();

  // Switches the object off now, and frees it at the end of the tick.
  void Destroy();
  bool IsDestroyed() const { return m_isDestroyed; }

  // Placement.

  Vec3 LocalPosition() const { return m_position; }
  Vec3 LocalAngles() const { return m_angles; }
  Vec3 LocalScale() const { return m_scale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalAngles(Vec3 angles);
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  const Affine& LocalToWorld() const;
  Vec3 Position() const { return LocalToWorld().origin; }
  void SetPosition(Vec3 position);

  // About the depth axis.
  float LocalRotation() const { return m_angles.z; }
  void SetLocalRotation(float degrees) { SetLocalAngles({0, 0, degrees}); }
  float Rotation() const;
  void SetRotation(float degrees);

  // Components. T may be a base class or an interface.

  const SmallVector<std::unique_ptr<Component>>& Components() const { return m_components; }
  // Whether any of its components, live or not, has the role; the scene drawer reads no further
  // into an object without it.
  bool HasDrawRole(DrawRole role) const { return (m_drawRoles & RoleBit(role)) != 0; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    return static_cast<T&>(AddAndWake(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& component : m_components) {
      if (T* wanted = dynamic_cast<T*>(component.get())) return wanted;
    }
    return nullptr;
  }

  template <class T>
  T& GetOrAddComponent() {
    T* existing = GetComponent<T>();
    return existing ? *existing : AddComponent<T>();
  }

  // On this object or the nearest ancestor that has one.
  template <class T>
  T* GetComponentInParents() const {
    T* own = GetComponent<T>();
    return own || !m_parent ? own : m_parent->GetComponentInParents<T>();
  }

  // On this object and all below it, inactive ones too, depth first.
  template <class T>
  std::vector<T*> GetComponentsInChildren() const {
    std::vector<T*> found;
    for (Component* component : AllComponents()) {
      if (T* wanted = dynamic_cast<T*>(component)) found.push_back(wanted);
    }
    return found;
  }

  template <class T>
  T* GetComponentInChildren() const {
    const std::vector<T*> found = GetComponentsInChildren<T>();
    return found.empty() ? nullptr : found.front();
  }

 private:
  friend class Component;
  friend class Scene;
  friend class SceneBuilder;

  explicit SceneObject(std::string name) : m_name(std::move(name)) {}

  Component& Attach(std::unique_ptr<Component> component);
  Component& AddAndWake(std::unique_ptr<Component> component);
  std::vector<Component*> AllComponents() const;
  void CollectComponents(std::vector<Component*>& list) const;

  std::unique_ptr<SceneObject> Detach();
  Vec3 WorldScale() const;
  void InvalidatePlacement();

  void RefreshActive();
  void SpreadActive(std::vector<Component*>& changed);
  void CancelCallsOfParts();
  bool AcceptsCalls() const;
  static uint8_t RoleBit(DrawRole role) {
    return static_cast<uint8_t>(1u << static_cast<int>(role));
  }

  // What the scene drawer reads of every object comes first, and the object starts a cache line,
  // so that it is one line.
  SmallVector<std::unique_ptr<SceneObject>> m_children;
  SmallVector<std::unique_ptr<Component>> m_components;
  bool m_isActiveSelf = true;
  bool m_isActive = true;
  bool m_isInstanceRoot = false;
  bool m_isDestroyed = false;
  uint8_t m_drawRoles = 0;
  SceneObject* m_parent = nullptr;

  // What every renderer reads of its object, where it is in the world and whether that is still
  // to be worked out, starts the next line.
  alignas(64) mutable Affine m_localToWorld;
  mutable bool m_isPlacementStale = true;
  Vec3 m_position;
  Vec3 m_angles;
  Vec3 m_scale{1};

  std::string m_name;
};
