// The games service: sign-in, its achievements and leaderboards screens, the reports to them, and
// the cloud save, one saved game that holds the player's whole save state.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/services/games_service.h"

enum class LoadingType;

class GPGS_Manager : public Component {
 public:
  enum class SaveGameType { None, Save, Load };

  static inline Handle<GPGS_Manager> Instance;
  static constexpr std::string_view kSavedGameName = "qx_sd";

  // Always asked of the service.
  bool IsSignedIn() const;

  // A sign-in that the player asked for; nothing when signed in already.
  void LoginGPGS();
  void LoginCallBackGPGS(GamesStatus status);
  void ShowAchievementsUI();
  void ShowLeaderboardUI();
  // Forgets the last sign-in, but leaves the service signed in.
  void LogoutGPGS();

  void ReportProgress(const std::string& id, float value);
  void ReportScore(const std::string& id, int64_t value);

  // Writes or reads the saved game, with the busy overlay of the given look. Signed out, it signs
  // in first when `bLogin` is set, and does nothing otherwise.
  void OpenSavedGame(const std::string& filename, SaveGameType type, bool isNoitc, bool bLogin,
                     LoadingType loading);
  // At start-up: takes the ad-free option from the cloud copy, and nothing else of it.
  void OpenLoadSetting();
  void InitializeGPGS() {}

  // Open the screens after the next successful sign-in.
  bool IsLeadBoardOpen = false;
  bool IsAchivementOpen = false;
  // The results of a cloud operation are shown as notices.
  bool IsNoitc = true;
  // The outcome of the last sign-in; nothing reads it.
  bool bLogin = false;
  // Waits for a sign-in to finish.
  SaveGameType m_SaveGameChk = SaveGameType::None;

 private:
  void OnCreate() override { Instance = this; }

  void OnOpenedForWrite(GamesStatus status);
  void OnCommitted(GamesStatus status);
  void OnOpenedForRead(GamesStatus status);
  void OnRead(GamesStatus status, const std::string& bytes);
};
