/*
 * Turns raw pointer events into hover, press and drag calls for the interface and the world. Each
 * position passes through StepTo, which may turn a press into a drag and then updates the hover. A
 * hold goes from Still to Moved or Dragging and back to None in EndPress. Listeners may change the
 * scene at any call, so the dragger is looked up afresh through LiveDragger each time.
 */
#include "engine/input/pointer_router.h"

#include "engine/engine.h"
#include "engine/host.h"
#include "engine/input/pointer_targets.h"

namespace {

// Fractions of the screen's shorter side.
constexpr float kDragThreshold = 0.02f;
constexpr float kSweepStep = 0.004f;

constexpr float kMaxSweepSteps = 1000;

float ShorterScreenSide() {
  const Vec2 screen = TheEngine().GetHost().ScreenSize();
  // At least 1, since distances are divided by it.
  return std::max(1.f, std::min(screen.x, screen.y));
}

PointerEvent Cancelled(PointerEvent event) {
  event.isCancelled = true;
  return event;
}

}  // namespace

void PointerRouter::MoveTo(Vec2 position) {
  const PointerTargets targets;
  if (m_hold != Hold::None) {
    const Vec2 from = m_event.position;
    const float distance = glm::distance(from, position) / ShorterScreenSide();
    // With a shorter side of 1000 pixels, a held move of 18 gives 4.5 steps: four points on the
    // way, then the exact end below. Beyond the cap the steps grow longer instead of more
    // numerous.
    const float steps = std::min(kMaxSweepSteps, distance / kSweepStep);
    for (float step = 1; step < steps; ++step) {
      StepTo(glm::mix(from, position, step / steps), targets);
    }
  }
  StepTo(position, targets);

  if (DragListener* dragger = LiveDragger(); dragger && m_hold == Hold::Dragging) {
    dragger->OnDrag(m_event);
  }
}

void PointerRouter::Press(Vec2 position, PointerButton button, int clickCount) {
  // The same button again means that its release got lost.
  if (IsHeld(button)) Cancel();
  // Another button is still down, and there is only one press at a time.
  if (m_hold != Hold::None) return;

  // Moved before the hold is set, so the pointer jumps here without a sweep and the press finds
  // fresh hover targets.
  MoveTo(position);
  m_hold = Hold::Still;
  m_pressPosition = position;
  m_event.button = button;
  m_event.clickCount = clickCount;

  const bool isPrimary = button == PointerButton::Primary;
  m_dragger = isPrimary ? NearestListener<DragListener>(m_interface.Hovered()) : nullptr;
  if (DragListener* dragger = LiveDragger(); dragger && dragger->OnGrab()) {
    BeginDrag();
  } else {
    m_interface.Press(m_event);
  }
  if (isPrimary) m_world.Press(m_event);
}

void PointerRouter::Release(Vec2 position, PointerButton button) {
  if (!IsHeld(button)) return;
  MoveTo(position);
  EndPress(/*isCancelled=*/false);
}

void PointerRouter::Cancel() {
  EndPress(/*isCancelled=*/true);
}

void PointerRouter::Leave() {
  m_isOnScreen = false;
  Hover(nullptr, nullptr);
}

void PointerRouter::TurnWheel(float notches) {
  if (!m_isOnScreen) return;
  // The scene may have changed under a resting pointer, so the hover is refreshed before a
  // listener is sought.
  MoveTo(m_event.position);
  if (Component* listener = NearestListener<DragListener>(m_interface.Hovered())) {
    dynamic_cast<DragListener&>(*listener).OnWheel(notches);
  }
}

void PointerRouter::StepTo(Vec2 position, const PointerTargets& targets) {
  m_event.position = position;
  m_isOnScreen = true;
  // Measured from the press, not along the path: 20 pixels on a shorter side of 1000. Moving back
  // does not make the hold Still again.
  if (m_hold == Hold::Still &&
      glm::distance(position, m_pressPosition) > kDragThreshold * ShorterScreenSide()) {
    m_hold = Hold::Moved;
    if (LiveDragger()) BeginDrag();
  }

  const Component* held = m_hold == Hold::Still ? m_interface.Pressed() : nullptr;
  Hover(targets.InterfaceAt(position, held), targets.WorldAt(position));
}

void PointerRouter::Hover(Component* graphic, Component* collider) {
  m_isOverInterface = graphic != nullptr;
  // What is being dragged past the pointer does not light up.
  m_interface.Hover(m_hold == Hold::Dragging ? nullptr : graphic, m_event);
  // Checked after the interface hover, whose listeners may have ended the collider.
  m_world.Hover(collider && collider->IsLive() ? collider : nullptr, m_event);
}

void PointerRouter::BeginDrag() {
  m_hold = Hold::Dragging;
  // Whatever was pressed gets its up marked as cancelled, before the drag begins.
  m_interface.Release(Cancelled(m_event));
  if (DragListener* dragger = LiveDragger()) dragger->OnDragBegin(m_event);
}

void PointerRouter::EndPress(bool isCancelled) {
  // Without a drag, as when focus is lost with nothing held, OnDragEnd is skipped.
  const bool wasDragging = std::exchange(m_hold, Hold::None) == Hold::Dragging;
  if (DragListener* dragger = LiveDragger(); dragger && wasDragging) dragger->OnDragEnd();

  const PointerEvent event = isCancelled ? Cancelled(m_event) : m_event;
  m_interface.Release(event);
  m_world.Release(event);
}

DragListener* PointerRouter::LiveDragger() const {
  return m_dragger && m_dragger->IsLive() ? dynamic_cast<DragListener*>(m_dragger.Get()) : nullptr;
}
