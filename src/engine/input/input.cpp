/*
 * Queues input events and applies them in one go per tick, keeping key and wheel state here and
 * leaving pointer work to the router. Held keys last across ticks, while presses and wheel
 * movement are cleared at the start of each delivery.
 */
#include "engine/input/input.h"

#include <utility>

#include "engine/input/pointer_router.h"

Input::Input() : m_router(std::make_unique<PointerRouter>()) {}

Input::~Input() = default;

void Input::Deliver() {
  m_pressedKeys.reset();
  m_pressedButtons.reset();
  m_wheelDelta = 0;
  // The queue is swapped out first, so an event pushed by a listener waits for the next tick and
  // cannot disturb this loop.
  for (const InputEvent& event : std::exchange(m_queue, {})) {
    std::visit([this](const auto& kind) { Apply(kind); }, event);
  }
}

Vec2 Input::PointerPosition() const {
  return m_router->Position();
}

bool Input::IsPointerOverInterface() const {
  return m_router->IsOverInterface();
}

bool Input::IsPointerHeld(PointerButton button) const {
  return m_router->IsHeld(button);
}

void Input::Forget(const Component& collider) {
  m_router->Forget(collider);
}

void Input::Apply(const PointerMoved& event) {
  m_router->MoveTo(event.position);
}

void Input::Apply(const PointerPressed& event) {
  // Recorded even if the router ignores the press because another button is held.
  m_pressedButtons.set(static_cast<int>(event.button));
  m_router->Press(event.position, event.button, event.clickCount);
}

void Input::Apply(const PointerReleased& event) {
  m_router->Release(event.position, event.button);
}

void Input::Apply(const PointerLeft&) {
  m_router->Leave();
}

void Input::Apply(const WheelTurned& event) {
  m_wheelDelta += event.notches;
  m_router->TurnWheel(event.notches);
}

void Input::Apply(const KeyChanged& event) {
  m_heldKeys[static_cast<int>(event.key)] = event.isDown;
  if (event.isDown) m_pressedKeys.set(static_cast<int>(event.key));
}

void Input::Apply(const FocusLost&) {
  m_heldKeys.reset();
  // Cancelling comes first, so the press ends before the hover is cleared.
  m_router->Cancel();
  m_router->Leave();
}
