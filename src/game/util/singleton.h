// The base of a component that exists once and is looked up when it is first needed.
#pragma once

#include "engine/base/names.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"

template <class T>
class Singleton : public Component {
 public:
  // The first active T in the scene. When there is none, a new one with no scene settings.
  static T& Instance() {
    if (!instance) instance = FindOrMake();
    return *instance;
  }

 private:
  static T* FindOrMake() {
    Scene& scene = TheEngine().GetScene();
    for (T* found : scene.Top().GetComponentsInChildren<T>()) {
      if (found->Object().IsActive()) return found;
    }
    return &scene.Root().AddChild(std::string(TypeName<T>())).template AddComponent<T>();
  }

  static inline Handle<T> instance;
};
