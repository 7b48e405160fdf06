// Where the greedy bot sends a full jelly monster: onto the cell whose landing blast does most for
// the goals and the board, by the two taps that a player makes, on the monster and on the cell.
#pragma once

#include <optional>

#include "playtest/player_action.h"

struct MonsterJump {
  PlayerAction choose;  // A tap on the monster.
  PlayerAction send;    // A tap on the cell.
};

// Nothing when no monster is full, or none can be reached by a tap.
std::optional<MonsterJump> ChooseMonsterJump();
