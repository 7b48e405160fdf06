// One thing that a player does to the board, and the word for it: "3,4:4,4" drags from a cell to
// another and "tap@3,4" taps one; "hammer@3,4", "bomb@3,4" and "lightning@3,4" use a booster.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.h"

class HeadlessGame;

struct PlayerAction {
  enum class Kind { Drag, Tap, Hammer, Bomb, Lightning };

  // A Refusal says what is wrong with the word.
  static PlayerAction Parse(std::string_view word);
  std::string Word() const;

  // Through the pointer. It does not wait for what the action sets off.
  void Perform(HeadlessGame& game) const;

  Kind kind = Kind::Drag;
  Vec2i cell;
  // Where a drag ends.
  Vec2i target{};
};
