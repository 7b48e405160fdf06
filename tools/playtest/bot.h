// A player that plays the stage in hand through the pointer, to its clear or its first fail, with
// no booster and no continue. Before each move it checks the idle board (soundness.h). The greedy
// one sends every jelly monster that is full.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "playtest/policy.h"

class HeadlessGame;
struct MonsterJump;

enum class RunEnd { Win, Loss, NoMoves, Stuck };

class Bot {
 public:
  // Its choices follow from the game's seed.
  Bot(HeadlessGame& game, Policy policy);

  RunEnd PlayToEnd();

  // The words that `playtest moves` takes to play the same again.
  const std::vector<std::string>& Actions() const { return m_actions; }
  // Why it is stuck.
  const std::vector<std::string>& Faults() const { return m_faults; }

 private:
  // Nothing while the stage waits for another move.
  std::optional<RunEnd> AwaitTurn();
  RunEnd GiveUp(std::string fault);
  std::optional<RunEnd> SendMonster(const MonsterJump& jump);

  HeadlessGame& m_game;
  Policy m_policy;
  Random m_random;
  std::vector<std::string> m_actions;
  std::vector<std::string> m_faults;
};
