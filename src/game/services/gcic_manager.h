// A second driver of the games service, of the same shape as GPGS_Manager, for platforms whose
// service offers no saved games. Nothing in the game calls it.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/services/games_service.h"

enum class LoadingType;

class GCIC_Manager : public Component {
 public:
  enum class SaveGameType { None, Save, Load };

  static inline Handle<GCIC_Manager> Instance;

  bool isLogin() const;
  void LoginGC();
  // Opens what the player asked for before the sign-in.
  void LoginCallBackGPGS(GamesStatus status);
  void ShowAchievementsUI();
  void ShowLeaderboardUI();
  void LogoutGPGS() {}
  void ReportProgress(const std::string& id, float value);
  void ReportScore(const std::string& id, int64_t value);
  void OpenSavedGame(SaveGameType type, bool isNoitc, LoadingType loading);
  void OpenLoadSetting();

  bool IsLeadBoardOpen = false;
  bool IsAchivementOpen = false;
  bool IsNoitc = true;
  SaveGameType m_SaveGameChk = SaveGameType::None;

 private:
  void OnCreate() override { Instance = this; }

  Routine Co_OpenSavedGame();
  Routine Co_OpenLoadSetting() { co_return; }
};
