// What both games-service drivers ask of the platform's games service in the same way.
#pragma once

#include <cstdint>
#include <string>

class GamesService;

GamesService& TheGamesService();

// Both log their outcome to the game's debug log.
void ReportProgressLogged(const std::string& id, float value);
void ReportScoreLogged(const std::string& id, int64_t value);

// After a sign-in: the screens window, and the screen that the player asked for before it. Both
// wishes are spent either way.
void OpenAskedScreen(bool& isAchievementAsked, bool& isLeaderboardAsked, bool isSignedIn);
