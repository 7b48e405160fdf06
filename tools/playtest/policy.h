// How a bot chooses its move on the idle board. It sees only what a player sees, and leaves the
// game's own chance untouched, so that its moves can be replayed without it.
#pragma once

#include <optional>

class Random;
struct PlayerAction;

enum class Policy {
  Greedy,  // The move that does most for the goals and for special pieces.
  Random,  // Any legal move.
};

// Nothing when there is no legal move.
std::optional<PlayerAction> ChooseMove(Policy policy, Random& random);
