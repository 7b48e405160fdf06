#include "engine/input/input.h"

#include <utility>

void Input::Deliver() {
  m_pressedKeys.reset();
  for (const InputEvent& event : std::exchange(m_queue, {})) {
    if (const auto* change = std::get_if<KeyChanged>(&event)) {
      m_heldKeys[static_cast<int>(change->key)] = change->isDown;
      if (change->isDown) m_pressedKeys.set(static_cast<int>(change->key));
    }
  }
}
