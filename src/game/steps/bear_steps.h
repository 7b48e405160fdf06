// The steps in which jelly bears climb one cell against the fall, and new ones come in.
#pragma once

#include "game/match/match_manager.h"
#include "game/steps/base_step.h"

class BearJumpStep : public BaseStep {
 public:
  static void ReplaceBear(const Action& Complete) { Complete(); }

  void Step_Process() override { MatchMgr.SetStep(StepType::BearSpawn); }
};

class BearSpawnStep : public BaseStep {
 public:
  void Step_Play() override { MatchMgr.SetStep(StepType::Mission); }
};
