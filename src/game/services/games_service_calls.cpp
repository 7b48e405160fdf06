/*
 * Passes progress and scores to the platform's games service, logging how each report ended, and
 * opens the screen a player asked for once the outcome of signing in is known.
 */
#include "game/services/games_service_calls.h"

#include "engine/engine.h"
#include "engine/host.h"
#include "engine/services/games_service.h"
#include "game/ui/windows/window_manager.h"
#include "game/util/debug.h"

GamesService& TheGamesService() {
  return TheEngine().GetHost().GetServices().games;
}

void ReportProgressLogged(const std::string& id, float value) {
  TheGamesService().ReportProgress(id, value, [](GamesStatus status) {
    Util::Debug::Log(status == GamesStatus::Success ? "AchieveProgress Success"
                                                    : "AchieveProgress Fail");
  });
}

void ReportScoreLogged(const std::string& id, int64_t value) {
  // The id is captured by value because the answer may come after the caller's string has gone.
  TheGamesService().ReportScore(id, value, [id](GamesStatus status) {
    Util::Debug::Log(
        (status == GamesStatus::Success ? "ReportScore Success : " : "ReportScore Fail : ") + id);
  });
}

// The flags are the caller's own and are changed here. If both are set, achievements win and the
// leaderboard request is dropped.
void OpenAskedScreen(bool& isAchievementAsked, bool& isLeaderboardAsked, bool isSignedIn) {
  if (isSignedIn) {
    if (isAchievementAsked || isLeaderboardAsked) {
      WindowManager::Instance->Open(WindowIds::game_center_window);
    }
    if (isAchievementAsked) {
      TheGamesService().ShowAchievements();
    } else if (isLeaderboardAsked) {
      TheGamesService().ShowLeaderboards();
    }
  }
  // Cleared even when signing in failed, so an old request cannot open a screen after a later
  // sign-in.
  isAchievementAsked = false;
  isLeaderboardAsked = false;
}
