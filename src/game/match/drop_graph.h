// The chains along which a stage's pieces move, worked out once when its layers are laid.
#pragma once

#include <vector>

class Board;
using Boards = std::vector<Board*>;

// Links the start of each belt to its end.
void ConveyerBeltAddSetting();

// The cells from which the refill works back up the chains: those that the stage marks, or else the
// chains' ends.
Boards GetBoardDropStartSetting(const Boards& cells);

// The cells that no other feeds, where the arrows start.
Boards GetGravitySetting(const Boards& cells);
