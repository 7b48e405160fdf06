// The shapes that match, and the special piece that each leaves behind. A shape is judged from the
// cell that is looked at, and from no other.
#pragma once

#include <span>
#include <vector>

#include "game/data/item_types.h"

class Board;
using Boards = std::vector<Board*>;

// The pieces of a cell's colour that it lines up with, itself not counted.
struct Runs {
  const Board& bd;
  Boards list_x;
  Boards list_y;
  Boards list_2x2;
};

struct ShapeRule {
  bool (*fits)(const Runs& runs);
  ItemType makes;
  const char* sound;
};

// The strongest first.
std::span<const ShapeRule> ShapeRules();

// The cells of the match, or none when the cell's piece does not make that shape. A square's cell
// that also lies in a run is listed twice.
Boards SpecailItemCondition(Board& bd, const ShapeRule& rule);

// Where the special piece appears: on the cell that was looked at, unless its piece stays or has a
// successor of its own. Null when no piece of the match can burst.
Board* FindMakerCell(const Boards& cells, Board& bd);
