// Carries out what special pieces and boosters do to the board.
#pragma once

#include "engine/scene/component.h"

class Board;

class AbilityManager : public Component {
 public:
  static inline Handle<AbilityManager> Instance;

  void Shake(float /*power*/) {}
  void Ability_Ghost(Board& /*board*/, const Action& complete, bool /*iscombine*/) { complete(); }

 private:
  void OnCreate() override { Instance = this; }
};
