// Where the board's floor surely hides whatever lies behind it, so that the stage's background
// need not be drawn there.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"

class Board;
class SceneObject;

// A block of cells, both corners included.
struct CellBlock {
  Vec2i first;
  Vec2i last;

  bool operator==(const CellBlock&) const = default;
};

// A block of the most cells that are all true, in a grid of `width` columns given row after row
// from the top.
std::optional<CellBlock> LargestBlock(const std::vector<bool>& cells, int width);

// In the world, the largest block of cells whose floor tile is drawn opaque over the whole cell,
// with no depth mask of the field over it to keep the tile from being drawn. `cells` are the
// field's whole grid in index order.
std::optional<Rect> SureFloor(std::span<Board* const> cells, const SceneObject& field);
