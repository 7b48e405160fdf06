// Whether the board offers a move. One that would only make a square does not count.
#pragma once

#include <vector>

#include "game/data/directions.h"
#include "game/data/item_types.h"

class Board;
using Boards = std::vector<Board*>;

// The pieces that one of that colour would line up with on the cell, coming from the side
// `exception`.
struct Partners {
  Boards inRow;
  Boards inColumn;
};
Partners GetPossibleMatch(const Board* bd, ColorType color, SQR_DIR exception);

bool IsPossibleMatch(const Board* bd, ColorType color, SQR_DIR exception);
bool IsPossibleCombin(const Board* a, const Board* b);

// The neighbours onto which the cell's piece would make a line; failing any, those that it would
// combine with.
Boards GetCanSwitching(const Board& bd);

// True when there is no move.
bool ShufflingCheck(const Boards& cells);
