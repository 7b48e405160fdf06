// A new player's road through the whole map by pointer alone: the first launch, each stage's
// mission window, its tutorial, play by the greedy bot, the result window and the map to the next
// stage. A fail is played on with a continue while one is free (for nothing or for an
// advertisement), since that costs the player nothing; one that costs coins is turned down, to
// keep them for boosters, and the stage is played again from the game-over window.
#pragma once

#include <functional>
#include <string>

#include "game/ui/windows/window_ids.h"
#include "playtest/headless_game.h"

class Campaign {
 public:
  struct StageRecord {
    int stage = 0;
    // Plays from the mission window; a continue is no new attempt.
    int attempts = 0;
    int continues = 0;
    // Of the whole process, once the stage is cleared.
    int residentMb = 0;
  };

  // Past so many attempts at one stage the player gives up, which is a fault.
  static constexpr int kMostAttempts = 40;
  // Free continues in one attempt, so that a stage that gives them for ever still ends.
  static constexpr int kMostContinues = 3;

  Campaign(Resources& content, uint64_t seed, int mostAttempts = kMostAttempts);

  // Plays from the first launch through the last stage, giving each cleared stage's record as it
  // comes. Throws at a fault.
  void Play(int lastStage, const std::function<void(const StageRecord&)>& cleared);

 private:
  void TapWhenOpen(WindowIds window, const std::string& path);
  void TapStageOnMap(int stage);
  void CloseWindowsOnMap();
  void BeginPlay();
  // True for a clear; false once the stage is over in a fail.
  bool PlayAttempt(StageRecord& record);
  bool TakeFreeContinue();

  int m_mostAttempts;
  HeadlessGame m_game;
};
