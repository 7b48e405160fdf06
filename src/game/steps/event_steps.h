// The steps in which the obstacles answer a move.
#pragma once

#include "game/match/match_manager.h"
#include "game/steps/base_step.h"

class IceCreamStep : public BaseStep {
 public:
  void Step_Play() override { MatchMgr.SetStep(StepType::ConveyerBelt); }
};

class ConveyerBeltStep : public BaseStep {
 public:
  void Step_Play() override { MatchMgr.SetStep(StepType::Chameleon); }
};

class ChameleonStep : public BaseStep {
 public:
  void Step_Play() override { MatchMgr.SetStep(StepType::MagicColor); }
};

class MagicColorStep : public BaseStep {
 public:
  void Step_Play() override { MatchMgr.SetStep(StepType::BearJump); }
};

class BearJumpStep : public BaseStep {
 public:
  static void ReplaceBear(const Action& Complete) { Complete(); }

  void Step_Process() override { MatchMgr.SetStep(StepType::BearSpawn); }
};

class BearSpawnStep : public BaseStep {
 public:
  void Step_Play() override { MatchMgr.SetStep(StepType::Mission); }
};
