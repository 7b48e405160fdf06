// The steps in which jelly bears climb one cell against the fall, and new ones come in at their
// start markers. Both count the animations that they start, and hand on from their Step_Process
// once all are over.
#pragma once

#include <vector>

#include "engine/base/handle.h"
#include "game/match/match_manager.h"
#include "game/steps/base_step.h"

class Item;
class Panel;

class BearJumpStep : public BaseStep {
 public:
  void Step_Init() override;
  void Step_Play() override;
  void Step_Process() override;

  // Turns every bear on the board into a plain piece of its colour, which counts for no mission.
  // Complete, when given, runs once the change has shown: at once if there was no bear. Says how
  // many bears there were.
  static int ReplaceBear(const Action& Complete);
  // The bear of `board` and the piece of `top`, its feeder, change places.
  static void JellyBearJump(Board& board, Board& top, Action Complete);

 private:
  // A bear that has come to a cell later in the scan jumps only once.
  std::vector<Handle<Item>> Bears;
  int JumpCnt = 0;
};

class BearSpawnStep : public BaseStep {
 public:
  void Step_Init() override;
  void Step_Play() override;
  void Step_Process() override;

 private:
  // Into Board::ListBearStartPanel: the markers whose cell holds a piece.
  static std::vector<int> GetStartBoards();
  static void JellyBearSpawn(Panel& panel, Item& bear, Action Complete);
  void Spawn(int count);

  std::vector<int> List_PanelIndex;
  int SpwanCnt = 0;
  // Moves since bears last came.
  int Bear_Interval = 0;
};
