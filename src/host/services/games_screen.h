// The screen that the local games service shows over the game: a heading, a summary and a list of
// rows, until the player closes it. It lies above all else on the scene's last canvas.
#pragma once

#include <string>
#include <vector>

class SceneObject;

struct GamesScreenRow {
  std::string title;
  std::string detail;
  // Unlocked, or scored on.
  bool isDone = false;
};

// Null when the scene has no canvas. The screen's close button destroys it.
SceneObject* ShowGamesScreen(const std::string& title, const std::string& summary,
                             const std::vector<GamesScreenRow>& rows);
