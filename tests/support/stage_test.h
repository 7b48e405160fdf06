// A fixture that shows its board as a picture (sketch.h), plays it through the pointer, and states
// the outcome as a picture.
#pragma once

#include "game/board/board.h"
#include "game/match/match_manager.h"
#include "game/match/mission_manager.h"
#include "support/game_test.h"

class StageTest : public GameTest {
 protected:
  // These three play on until the stage is at rest.
  void Play(std::string_view sketch);
  void Swap(Vec2i from, Vec2i to);
  void Settle() { StepUntil(IsStageAtRest); }

  // Whether the board's top left corner looks so, cell by cell. "%" stands for any cell, and "."
  // for a plain piece of any colour.
  static testing::AssertionResult Shows(std::string_view picture);
  static std::string TokenAt(int x, int y);

  static MatchManager& Match() { return *MatchManager::Instance; }
  static MissionManager& Missions() { return *MissionManager::Instance; }
  static Board& Cell(int x, int y) { return *Match().GetBoard(x, y); }
};
