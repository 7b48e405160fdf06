// The board in motion. Every frame it collects food, refills, finds and bursts matches and feeds
// the rings, and in the first frame in which no cell is busy it hands on.
#pragma once

#include <vector>

#include "game/steps/base_step.h"

class Board;
using Boards = std::vector<Board*>;

class MatchingStep : public BaseStep {
 public:
  // Takes the matches of the cells that are marked for a look, the strongest shapes first over the
  // whole board, and says whether there were any. Without `bBurst` they are only marked.
  static bool CheckMatchCondition(const Boards& boards, bool bBurst);

  void Step_Init() override { MatchCount = m_cascadeTicks = 0; }
  void Step_Process() override;

 private:
  bool TakeMatches();
  void Settle();

  // How often the board has settled in this stage.
  int MatchCount = 0;
  // Since the last settle, not counting those in which an ability held the board.
  int m_cascadeTicks = 0;
};
