// The step in which the piece on every magic-colour cell spins away and comes back in another
// colour.
#pragma once

#include "game/match/match_manager.h"
#include "game/steps/base_step.h"

class MagicColorStep : public BaseStep {
 public:
  // A stage left during a change would otherwise hold the next stage's step for good.
  void Step_Init() override { AnimCnt = 0; }
  void Step_Play() override;
  void Step_Process() override;
  static void MagicColorAbility(Board& board, Action Complete);

 private:
  int AnimCnt = 0;
};
