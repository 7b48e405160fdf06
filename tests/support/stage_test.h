// A fixture that shows its board as a picture (sketch.h), plays it through the pointer, and states
// the outcome as a picture.
#pragma once

#include <functional>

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
  // One turn of every belt, as the board's step runs it.
  void TurnBelts();

  // Whether the board's top left corner looks so, cell by cell. "%" stands for any cell, and "."
  // for a plain piece of any colour.
  static testing::AssertionResult Shows(std::string_view picture);
  // Whether each cell of the picture, word by word and row by row from the top left, fits what
  // `shownAt` says of that cell. On a mismatch the message shows `heading` and the board.
  static testing::AssertionResult FitsPicture(
      std::string_view picture, std::string_view heading,
      const std::function<std::string(int x, int y)>& shownAt,
      const std::function<bool(const std::string& shown, const std::string& wanted)>& fits);
  static std::string TokenAt(int x, int y);

  static MatchManager& Match() { return *MatchManager::Instance; }
  static MissionManager& Missions() { return *MissionManager::Instance; }
  static Board& Cell(int x, int y) { return *Match().GetBoard(x, y); }
};
