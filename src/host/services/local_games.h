// A games service for a machine that has none of its own: one local profile, whose achievements,
// best scores and saved games are files in a folder of the player's. The catalogue of achievements
// and leaderboards is the settings' section "games". Every answer comes on the next tick.
//
// Tests script it: an operation can be made to fail with a status, and the whole service to stall.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/action.h"
#include "engine/base/handle.h"
#include "engine/io/fields.h"
#include "engine/services/games_service.h"
#include "host/services/games_screen.h"

// The settings' section "games".
struct GamesSettings {
  void Describe(Fields& field);

  // The folder of the profile and the saved games; one that is relative lies in the data folder.
  std::string folder = "games";
  // Titles by identifier; the screens list them in the order of their identifiers.
  std::map<std::string, std::string> achievements;
  std::map<std::string, std::string> leaderboards;
};

// What the service keeps of the player.
struct GamesProfile {
  void Describe(Fields& field);

  bool isSignedIn = false;
  // Percent, by achievement.
  std::map<std::string, float> progress;
  // The best score, by leaderboard.
  std::map<std::string, int64_t> bestScores;
};

class SceneObject;

enum class GamesOperation { SignIn, Report, Open, Read, Commit };

class LocalGames : public GamesService {
 public:
  // Without a folder the profile lives in memory and there are no saved games. Reads the profile
  // that the folder holds.
  void Configure(const GamesSettings& settings, const std::string& folder);
  // The settings' folder, placed in the data folder; none when there is no data folder.
  static std::string FolderIn(const GamesSettings& settings, const std::string& dataFolder);
  void Tick();

  bool IsSignedIn() const override { return m_profile.isSignedIn; }
  void SignIn(Done done) override;
  void ShowAchievements() override;
  void ShowLeaderboards() override;
  void ReportProgress(const std::string& id, double percent, Done done) override;
  void ReportScore(const std::string& id, int64_t score, Done done) override;
  bool HasSavedGames() const override { return !m_folder.empty(); }
  void OpenSavedGame(const std::string& name, Done done) override;
  void ReadSavedGame(const std::string& name, Read done) override;
  void CommitSavedGame(const std::string& name, std::string bytes,
                       const SavedGameMetadata& metadata, Done done) override;

  // Closes the screen that is shown, as the back key does. False when none is.
  bool CloseScreen();

  const GamesSettings& Catalogue() const { return m_settings; }
  const GamesProfile& Profile() const { return m_profile; }
  std::string SavedGamePath(const std::string& name) const;

  // Scripting: the status that an operation answers with instead of doing its work.
  std::map<GamesOperation, GamesStatus> failures;
  // A stalled service keeps its answers until it goes on.
  bool isStalled = false;
  // The screens that were asked for, oldest first.
  enum class Screen { Achievements, Leaderboards };
  std::vector<Screen> shownScreens;

 private:
  // The failure scripted for the operation, or what `work` says.
  GamesStatus Scripted(GamesOperation operation, const std::function<GamesStatus()>& work);
  // The same, on the next tick.
  void Answer(GamesOperation operation, Done done, const std::function<GamesStatus()>& work);
  void SaveProfile() const;
  void ReplaceScreen(const std::string& title, const std::string& summary,
                     const std::vector<GamesScreenRow>& rows);

  GamesSettings m_settings;
  std::string m_folder;
  GamesProfile m_profile;
  std::vector<std::string> m_openedGames;
  std::vector<Action> m_answers;
  Handle<SceneObject> m_screen;
};
