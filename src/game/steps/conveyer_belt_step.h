// The step in which the conveyor belts carry their pieces on by one cell. Every belt cell lets go
// of its piece before any moves, so each takes what its predecessor held at the start of the turn.
#pragma once

#include "game/match/match_manager.h"
#include "game/steps/base_step.h"

class ConveyerBeltStep : public BaseStep {
 public:
  void Step_Play() override;
  void Step_Process() override;

 private:
  // Belt cells whose share of the turn is still running.
  int m_MoveCnt = 0;
};
