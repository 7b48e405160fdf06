/*
 * Creates the steps of the pipeline and gives them their shared references to the match and
 * mission managers. The returned map owns the steps.
 */
#include "game/steps/base_step.h"

#include "game/match/match_manager.h"
#include "game/match/mission_manager.h"
#include "game/steps/event_steps.h"
#include "game/steps/flow_steps.h"
#include "game/steps/matching_step.h"

// Both instances are dereferenced at once and kept as references, so the managers must exist
// before the first step is made and must outlive the last.
BaseStep::BaseStep() : MatchMgr(*MatchManager::Instance), MissionMgr(*MissionManager::Instance) {}

std::map<StepType, std::unique_ptr<BaseStep>> MakeSteps() {
  std::map<StepType, std::unique_ptr<BaseStep>> steps;
  // A new step type needs its own line here: looking up a missing one with operator[] would insert
  // a null pointer.
  steps[StepType::Wait] = std::make_unique<WaitStep>();
  steps[StepType::Shuffling] = std::make_unique<ShufflingStep>();
  steps[StepType::Matching] = std::make_unique<MatchingStep>();
  steps[StepType::TimeBomb] = std::make_unique<TimeBombStep>();
  steps[StepType::IceCream] = std::make_unique<IceCreamStep>();
  steps[StepType::ConveyerBelt] = std::make_unique<ConveyerBeltStep>();
  steps[StepType::Chameleon] = std::make_unique<ChameleonStep>();
  steps[StepType::MagicColor] = std::make_unique<MagicColorStep>();
  steps[StepType::BearJump] = std::make_unique<BearJumpStep>();
  steps[StepType::BearSpawn] = std::make_unique<BearSpawnStep>();
  steps[StepType::Mission] = std::make_unique<MissionStep>();
  steps[StepType::Clear] = std::make_unique<ClearStep>();
  steps[StepType::Fail] = std::make_unique<FailStep>();
  return steps;
}
