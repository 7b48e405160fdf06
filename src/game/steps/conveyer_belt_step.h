// The step in which the conveyor belts carry their pieces on by one cell.
#pragma once

#include "game/match/match_manager.h"
#include "game/steps/base_step.h"

class ConveyerBeltStep : public BaseStep {
 public:
  void Step_Play() override { MatchMgr.SetStep(StepType::Chameleon); }
};
