// The pointer's dealings with one layer, the world or the interface: what it is over and what it
// has pressed. It is told what lies under the pointer, and tells the listeners.
#pragma once

#include <vector>

#include "engine/input/pointer_listener.h"
#include "engine/scene/scene_object.h"

class PointerTrack {
 public:
  // The graphic or collider under the pointer, and the one on which the running press began.
  Component* Hovered() const { return m_hovered; }
  Component* Pressed() const { return m_pressed; }

  void Hover(Component* target, PointerEvent event);
  // Both act on what is hovered.
  void Press(PointerEvent event);
  void Release(PointerEvent event);

  // Drops the target without a word to its listeners.
  void Forget(const Component& target);

 private:
  Handle<Component> m_hovered;
  // The hovered object and its ancestors, innermost first.
  std::vector<Handle<SceneObject>> m_entered;
  Handle<Component> m_pressed;
  Handle<SceneObject> m_pressOwner;
};

// The first live component that is a T, on the target's object or its nearest ancestor with one.
template <class T>
Component* NearestListener(const Component* target) {
  if (!target) return nullptr;
  for (const SceneObject* object = &target->Object(); object; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      if (component->IsLive() && dynamic_cast<T*>(component.get())) return component.get();
    }
  }
  return nullptr;
}
