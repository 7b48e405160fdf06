// A monster that eats the pieces it is matched with, and when full jumps where the player says.
#pragma once

#include "game/items/item.h"

class JellyMon : public Item {
 public:
  static void JellyMonDrop(Board& /*board*/) {}

  // The full monster that the player has chosen to jump.
  static inline Handle<JellyMon> m_BrustJellyMon;

  bool IsFull() const { return false; }
  void EatCount() {}
  void Animation_Play() {}
};
