// The games service: sign-in, achievements, leaderboards and the cloud save.
#pragma once

#include "engine/scene/component.h"

class GPGS_Manager : public Component {
 public:
  static inline Handle<GPGS_Manager> Instance;

  bool IsSignedIn() const { return false; }
  void OpenLoadSetting() {}
  // Signs in; then opens the window of the screens, and the screen that the flags below ask for.
  void LoginGPGS() {}
  void LogoutGPGS() {}
  void ShowLeaderboardUI() {}
  void ShowAchievementsUI() {}

  bool IsLeadBoardOpen = false;
  bool IsAchivementOpen = false;

 private:
  void OnCreate() override { Instance = this; }
};
