// Follows the pointer over the interface and the world, and decides whether a press is a tap or a
// drag. It looks at the scene only when the pointer does something.
#pragma once

#include "engine/input/pointer_track.h"

class PointerTargets;

class PointerRouter {
 public:
  void MoveTo(Vec2 position);
  void Press(Vec2 position, PointerButton button, int clickCount);
  void Release(Vec2 position, PointerButton button);
  void Cancel();
  void Leave();
  void TurnWheel(float notches);
  void Forget(const Component& collider) { m_world.Forget(collider); }

  Vec2 Position() const { return m_event.position; }
  bool IsOverInterface() const { return m_isOverInterface; }
  bool IsHeld(PointerButton button) const {
    return m_hold != Hold::None && m_event.button == button;
  }

 private:
  enum class Hold {
    None,
    Still,    // Has not left the place where it went down.
    Moved,    // Has, and nothing took it over.
    Dragging  // A DragListener has it.
  };

  void StepTo(Vec2 position, const PointerTargets& targets);
  void Hover(Component* graphic, Component* collider);
  void BeginDrag();
  void EndPress(bool isCancelled);
  DragListener* LiveDragger() const;

  PointerTrack m_interface;
  PointerTrack m_world;
  PointerEvent m_event;
  bool m_isOnScreen = false;
  bool m_isOverInterface = false;

  Hold m_hold = Hold::None;
  Vec2 m_pressPosition;
  Handle<Component> m_dragger;
};
