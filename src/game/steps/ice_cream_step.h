// The step in which ice cream spreads. Unless a block was hit during the move, each move counts
// towards the stage's intervals; when either is reached, one plain piece beside a block or a
// source, drawn at random, is swallowed by a new block.
#pragma once

#include "game/match/match_manager.h"
#include "game/steps/base_step.h"

class IceCreamStep : public BaseStep {
 public:
  void Step_Init() override;
  void Step_Play() override;

  // The cell holds a plain piece that may burst now, and no cage, layer that stays or belt.
  static bool CopyPossible(const Board* board);
  static bool IsCopyPossibleNeighbor(const Board& board);
  // Top, bottom, left, right.
  static Boards GetCopyPossibleNeighbor(const Board& board);

 private:
  // Whether this move spreads, by the counters.
  bool IsSpreadDue();
  void Spread();

  int IceCream_Interval = 0;
  int IceCreamCreator_Interval = 0;
};
