// The step in which the pieces on magic-colour cells change colour.
#pragma once

#include "game/match/match_manager.h"
#include "game/steps/base_step.h"

class MagicColorStep : public BaseStep {
 public:
  void Step_Play() override { MatchMgr.SetStep(StepType::BearJump); }
};
