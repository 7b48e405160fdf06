// The player's games service: who they are, their achievements and leaderboards with the service's
// own screens for them, and saved games kept for them. Every answer comes on a later tick, on the
// main loop.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

enum class GamesStatus {
  Success,
  Canceled,
  TimeoutError,
  InternalError,
  AuthenticationError,
  BadInputError,
};

constexpr std::string_view StatusName(GamesStatus status) {
  constexpr std::string_view kNames[] = {
      "Success",      "Canceled", "TimeoutError", "InternalError", "AuthenticationError",
      "BadInputError"};
  return kNames[static_cast<int>(status)];
}

struct SavedGameMetadata {
  // Of two versions of one saved game, the one played longer wins.
  std::chrono::seconds playedTime{0};
  std::string description;
};

class GamesService {
 public:
  using Done = std::function<void(GamesStatus)>;
  using Read = std::function<void(GamesStatus, std::string bytes)>;

  virtual ~GamesService() = default;

  virtual bool IsSignedIn() const = 0;
  // A sign-in that the player asked for, so the service may ask them in turn.
  virtual void SignIn(Done done) = 0;
  // Only for a player who is signed in.
  virtual void ShowAchievements() = 0;
  virtual void ShowLeaderboards() = 0;

  // Progress in percent; 100 unlocks.
  virtual void ReportProgress(const std::string& id, double percent, Done done) = 0;
  virtual void ReportScore(const std::string& id, int64_t score, Done done) = 0;

  // Some services keep no saved games.
  virtual bool HasSavedGames() const = 0;
  // Makes sure the saved game exists, empty at first, and settles any conflict between its
  // versions.
  virtual void OpenSavedGame(const std::string& name, Done done) = 0;
  // Only of a saved game that was opened.
  virtual void ReadSavedGame(const std::string& name, Read done) = 0;
  virtual void CommitSavedGame(const std::string& name, std::string bytes,
                               const SavedGameMetadata& metadata, Done done) = 0;
};
