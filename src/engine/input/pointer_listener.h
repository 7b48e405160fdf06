// What a component mixes in to hear of the pointer, on a canvas (behind a Graphic that catches it)
// or in the world (behind a BoxCollider). Only live components are told, so one that shows a
// pressed or hovered look resets it in OnDisable. A listener may change the scene as it likes.
#pragma once

#include "engine/base/math.h"

class SceneObject;

enum class PointerButton { Primary, Secondary };

struct PointerEvent {
  // In screen pixels from the lower left corner.
  Vec2 position;
  // Of the latest press. The world hears of the primary button only.
  PointerButton button = PointerButton::Primary;
  int clickCount = 1;
  // The object whose graphic or collider is under the pointer; for up and click, the one that was.
  // It is the listener's own object or one below it. None for an exit or a drag.
  SceneObject* hit = nullptr;
  // For an up: the player did not let go, but a drag took over or the game lost the focus.
  bool isCancelled = false;
};

class PointerListener {
 public:
  // The pointer came onto, or left, this object and all below it. A held pointer that jumps enters
  // everything on its way, in order.
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}

  // A press belongs to the nearest object with a listener, from the one hit upwards. That object
  // gets the up wherever the press ends, and then the click if it ends on the object.
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}

 protected:
  ~PointerListener() = default;
};

// Takes over a primary press on anything below it once the pointer has moved far enough.
class DragListener {
 public:
  // A press went down. True makes it a drag at once, of which no PointerListener hears.
  virtual bool OnGrab() = 0;
  virtual void OnDragBegin(const PointerEvent&) = 0;
  virtual void OnDrag(const PointerEvent&) = 0;
  virtual void OnDragEnd() = 0;
  // Positive away from the player.
  virtual void OnWheel(float notches) = 0;

 protected:
  ~DragListener() = default;
};
