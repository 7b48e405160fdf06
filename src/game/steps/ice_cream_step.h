// The step in which ice cream spreads to a neighbouring cell.
#pragma once

#include "game/match/match_manager.h"
#include "game/steps/base_step.h"

class IceCreamStep : public BaseStep {
 public:
  void Step_Play() override { MatchMgr.SetStep(StepType::ConveyerBelt); }
};
