// The player's pointer and keys. The host, a bot or a test pushes events at any time; the next tick
// delivers them in order. Mouse and touch are one pointer.
#pragma once

#include <bitset>
#include <variant>
#include <vector>

#include "engine/base/math.h"

enum class PointerButton { Primary, Secondary };
enum class Key { Back, LeftControl, KeypadEnter };

// Positions are screen pixels from the lower left corner.
struct PointerMoved {
  Vec2 position;
};
struct PointerPressed {
  Vec2 position;
  PointerButton button = PointerButton::Primary;
  int clickCount = 1;
};
struct PointerReleased {
  Vec2 position;
  PointerButton button = PointerButton::Primary;
};
// The mouse left the screen, or the finger was lifted: nothing is hovered any more.
struct PointerLeft {};
// Positive away from the player.
struct WheelTurned {
  float notches = 0;
};
struct KeyChanged {
  Key key;
  bool isDown = true;
};

using InputEvent = std::variant<PointerMoved, PointerPressed, PointerReleased, PointerLeft,
                                WheelTurned, KeyChanged>;

class Input {
 public:
  void Push(InputEvent event) { m_queue.push_back(event); }
  void Deliver();

  bool IsKeyHeld(Key key) const { return m_heldKeys[static_cast<int>(key)]; }
  // In this tick.
  bool WasKeyPressed(Key key) const { return m_pressedKeys[static_cast<int>(key)]; }

 private:
  std::vector<InputEvent> m_queue;
  std::bitset<8> m_heldKeys;
  std::bitset<8> m_pressedKeys;
};
