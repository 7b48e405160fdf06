// Opens with every stage, and lets play begin when it has closed.
#pragma once

#include "game/match/match_manager.h"
#include "game/ui/windows/base_window.h"

class MissionWindow : public BaseWindow {
 public:
  void OnInit() override {}

  void MissioninfoSetting(const Stage& /*stage*/) {
    CallAfter(0.25f, [this] {
      Close();
      MatchManager& match = *MatchManager::Instance;
      if (match.m_MatchState != MatchState::PrepareGame) return;
      match.TutorialCheck();
      match.SetMatchState(MatchState::Playing);
    });
  }
};
