// The player's finger, for tests and bots. It acts only through input events and ticks, so it can
// reach nothing that a player cannot. Points are screen pixels from the lower left corner.
#pragma once

#include "engine/input/pointer_listener.h"

class Engine;
class HeadlessHost;

class Finger {
 public:
  Finger(HeadlessHost& host, Engine& engine) : m_host(host), m_engine(engine) {}

  // Each of these takes one tick.
  void Press(Vec2 point, PointerButton button = PointerButton::Primary);
  void MoveTo(Vec2 point);
  void Lift();

  void Tap(Vec2 point, PointerButton button = PointerButton::Primary);
  void Tap(const SceneObject& object) { Tap(ScreenPointOf(object)); }
  // Presses, moves evenly for so many ticks, and lifts while still moving.
  void Drag(Vec2 from, Vec2 to, int ticks = 1);
  void Drag(const SceneObject& from, const SceneObject& to, int ticks = 1);

  // Where the middle of the object's rectangle shows; without one, the object itself.
  static Vec2 ScreenPointOf(const SceneObject& object);

 private:
  HeadlessHost& m_host;
  Engine& m_engine;
  PointerButton m_button = PointerButton::Primary;
};
