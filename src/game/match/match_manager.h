// Runs a stage.
#pragma once

#include "engine/scene/component.h"
#include "game/match/match_types.h"

class MatchManager : public Component {
 public:
  static inline Handle<MatchManager> Instance;

  void SetBackground(int /*stageIndex*/) {}
  void StartGame(int stage) { m_StageIndex = stage; }
  void EndGame();

  StepType m_StepType = StepType::Wait;
  MatchState m_MatchState = MatchState::Playing;
  TouchState m_TouchState = TouchState::Switching;
  int m_StageIndex = 0;
  bool MatchPause = false;
  bool isSwitching = false;

 private:
  void OnCreate() override { Instance = this; }
};
