// The player's pointer and keys. The host, a bot or a test pushes events at any time; the next tick
// delivers them in order. Mouse and touch are one pointer, with one press at a time. The interface
// and the world both hear of it (pointer_listener.h), the interface first.
#pragma once

#include <bitset>
#include <memory>
#include <variant>
#include <vector>

#include "engine/base/handle.h"
#include "engine/input/pointer_listener.h"

class Component;
class PointerRouter;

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
// The game went to the background: the press ends without a click, and no key stays held.
struct FocusLost {};

using InputEvent = std::variant<PointerMoved, PointerPressed, PointerReleased, PointerLeft,
                                WheelTurned, KeyChanged, FocusLost>;

class Input : public Tracked {
 public:
  Input();
  ~Input();

  void Push(InputEvent event) { m_queue.push_back(event); }
  void Deliver();

  // These three are as of the latest event, and so already right while listeners hear of it.
  Vec2 PointerPosition() const;
  bool IsPointerOverInterface() const;
  bool IsPointerHeld(PointerButton button = PointerButton::Primary) const;

  bool IsKeyHeld(Key key) const { return m_heldKeys[static_cast<int>(key)]; }

  // In this tick.
  bool WasKeyPressed(Key key) const { return m_pressedKeys[static_cast<int>(key)]; }
  bool WasPointerPressed(PointerButton button = PointerButton::Primary) const {
    return m_pressedButtons[static_cast<int>(button)];
  }
  float WheelDelta() const { return m_wheelDelta; }

  // The pointer is no longer over this collider, and a press on it gets no end.
  void Forget(const Component& collider);

 private:
  void Apply(const PointerMoved& event);
  void Apply(const PointerPressed& event);
  void Apply(const PointerReleased& event);
  void Apply(const PointerLeft& event);
  void Apply(const WheelTurned& event);
  void Apply(const KeyChanged& event);
  void Apply(const FocusLost& event);

  std::vector<InputEvent> m_queue;
  std::unique_ptr<PointerRouter> m_router;
  std::bitset<8> m_heldKeys;
  std::bitset<8> m_pressedKeys;
  std::bitset<8> m_pressedButtons;
  float m_wheelDelta = 0;
};
