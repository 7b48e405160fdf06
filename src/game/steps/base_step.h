// Play is a pipeline of steps, of which exactly one is current. After a move they run in the order
// of StepType: Matching until the board has settled, then each obstacle's step once, then Mission,
// which decides how play goes on.
//
// A step hands on with MatchManager::SetStep, which plays the next one at once. A whole chain can
// pass within one call, so a step must not rely on being current after it has handed on.
#pragma once

#include <map>
#include <memory>

#include "game/match/match_types.h"

class MatchManager;
class MissionManager;

class BaseStep {
 public:
  // The obstacles have yet to answer the player's move.
  static inline bool isItemStep = false;

  BaseStep();
  virtual ~BaseStep() = default;

  // At every stage start.
  virtual void Step_Init() {}
  // On becoming current.
  virtual void Step_Play() {}
  // Every frame while it is.
  virtual void Step_Process() {}

 protected:
  MatchManager& MatchMgr;
  MissionManager& MissionMgr;
};

std::map<StepType, std::unique_ptr<BaseStep>> MakeSteps();
