// Like Singleton, but one that has to be made outlasts its scene, and once it has been destroyed
// the game is taken to be quitting and gets no other.
#pragma once

#include <fmt/core.h>

#include "engine/base/names.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "game/util/debug.h"

template <class T>
class MonoSingleton : public Component {
 public:
  static T* Instance() {
    if (IsQuitting()) {
      Util::Debug::LogWarning(
          fmt::format("[Singleton] Instance '{}' already destroyed on application quit. Won't "
                      "create again - returning null.",
                      TypeName<T>()));
      return nullptr;
    }
    if (!_instance) _instance = FindOrMake();
    return _instance;
  }

 protected:
  void OnDestroy() override { applicationIsQuitting = &TheEngine().GetScene().Top(); }

 private:
  static bool IsQuitting() { return applicationIsQuitting; }

  static T* FindOrMake() {
    SceneObject& top = TheEngine().GetScene().Top();
    const std::vector<T*> found = top.GetComponentsInChildren<T>();
    if (found.size() > 1) {
      Util::Debug::LogError(
          "[Singleton] Something went really wrong  - there should never be more than 1 "
          "singleton! Reopening the scene might fix it.");
    } else if (found.size() == 1) {
      Util::Debug::Log("[Singleton] Using instance already created: " + found[0]->Object().Name());
    }
    if (!found.empty()) return found[0];

    SceneObject& object = top.AddChild(fmt::format("(singleton) {}", TypeName<T>()));
    Util::Debug::Log(
        fmt::format("[Singleton] An instance of {} is needed in the scene, so '{}' was created "
                    "with DontDestroyOnLoad.",
                    TypeName<T>(), object.Name()));
    return &object.AddComponent<T>();
  }

  static inline Handle<T> _instance;
  // The top of the game that is quitting, so that the next game in this process starts afresh.
  static inline Handle<SceneObject> applicationIsQuitting;
};
