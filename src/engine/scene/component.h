// A component gives a scene object a behaviour or a look. The engine calls its hooks; it reads its
// settings from the scene file through Describe, and can start routines and timed calls.
#pragma once

#include "engine/base/action.h"
#include "engine/base/handle.h"
#include "engine/scene/routine.h"

class Fields;
class Handlers;
class SceneObject;

enum class TickHook { Start, FixedUpdate, Update, LateUpdate };
constexpr int kTickHookCount = 4;

// What the scene drawer looks for in every component of every frame, told without a cast: the
// base classes Renderer, DrawGroup and Overlay say it of themselves.
enum class DrawRole : uint8_t { None, Renderer, DrawGroup, Overlay };

class Component : public Tracked {
 public:
  virtual ~Component() = default;

  // Not yet known in the constructor: use OnCreate.
  SceneObject& Object() const { return *m_object; }

  bool IsEnabled() const { return m_isEnabled; }
  void SetEnabled(bool enabled);
  // Enabled, on an active object: between OnEnable and OnDisable.
  bool IsLive() const { return m_isLive; }

  // Runs the routine up to its first wait at once. It ends when the object becomes inactive, and
  // on an inactive object it does not start.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutines();

  // The call is dropped when the object is switched off (see SceneObject::SetActive), so on a
  // pooled object it belongs to one lending.
  void CallAfter(float seconds, Action call);
  void CancelCalls();

  // A routine or timed call of this component has yet to end.
  bool IsBusy() const;

  DrawRole GetDrawRole() const { return m_drawRole; }

  // The settings that a scene file may give (fields.h, scene_fields.h).
  virtual void Describe(Fields&) {}
  // The operations that a scene file's buttons and a clip's events may name (handlers.h).
  virtual void Offer(Handlers&) {}

 protected:
  Component() = default;
  explicit Component(DrawRole role) : m_drawRole(role) {}

  // Once, with the settings read, also on an inactive object.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, in the first tick that finds the component live, before its first update.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // The object has a new parent.
  virtual void OnReparent() {}

  // A component that does not override one of these is not asked again, so idle components cost
  // nothing. An override must therefore not call the one here.
  virtual void OnFixedUpdate() { Decline(TickHook::FixedUpdate); }
  virtual void OnUpdate() { Decline(TickHook::Update); }
  virtual void OnLateUpdate() { Decline(TickHook::LateUpdate); }

 private:
  friend class SceneObject;
  friend class Scene;
  friend class Scheduler;
  friend class SceneBuilder;

  enum class Life : uint8_t { Built, Created, Ready, Destroyed };
  enum class HookState : uint8_t { Unlisted, Listed, Declined };

  void Create();
  void MakeReady();
  void Destroy();
  // Calls OnEnable or OnDisable when the component's state asks for it.
  void RefreshLive();
  // Whether to keep the component in that hook's list.
  bool RunHook(TickHook hook);
  void Decline(TickHook hook) { m_hooks[static_cast<int>(hook)] = HookState::Declined; }

  SceneObject* m_object = nullptr;
  HookState m_hooks[kTickHookCount] = {};
  Life m_life = Life::Built;
  const DrawRole m_drawRole = DrawRole::None;
  bool m_isEnabled = true;
  bool m_isLive = false;
  bool m_isStarted = false;
  // Most components never start anything, and spare the scheduler a search when they go.
  bool m_mayHaveRoutines = false;
  bool m_mayHaveCalls = false;
};
