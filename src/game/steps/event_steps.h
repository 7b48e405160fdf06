// The steps in which the obstacles answer a move.
#pragma once

#include "engine/base/math.h"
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

// Every chameleon takes another colour, the old one fading out of a copy while the new one fades
// in.
class ChameleonStep : public BaseStep {
 public:
  static inline const Color m_Change_Color = WithAlpha(kWhite, 0);
  static inline const Color m_Origin_Color = kWhite;

  void Step_Init() override { AnimCnt = 0; }
  void Step_Play() override;
  void Step_Process() override;
  static void ChameleonAbility(Board& board, Action Complete);

 private:
  int AnimCnt = 0;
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
