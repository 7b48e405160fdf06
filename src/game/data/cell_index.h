// Geometry on a stage's cell indices (x + 9y), for code that works on the record and has no board.
#pragma once

#include <optional>
#include <vector>

#include "game/data/conveyer_belt_info.h"
#include "game/data/panel_types.h"

// Nothing when the step leaves the board.
std::optional<int> CellFrom(int index, int dx, int dy);
std::optional<int> CellBeside(int index, ConveyerBeltDir side);

// The cells of a stele whose top left cell is `anchor`, in index order. Empty when it would reach
// off the board, or when `shape` is none of the shapes.
std::vector<int> SteleCells(int anchor, SteleType shape);
