// Finds the lines between floor and no floor. Floor cells that touch at a corner are one island;
// empty cells must share a side to be one gap. So every edge of the floor lies on exactly one line.
#pragma once

#include <vector>

#include "engine/base/math.h"

// A cell's column and row, or the corner at that cell's lower right.
using Point = Vec2i;

struct Contour {
  // Clockwise as the board shows them, with the first repeated at the end.
  std::vector<Point> corners;
  bool isHole = false;
};

// The islands and then the holes, each in the order of their first cells.
std::vector<Contour> FindContours(const std::vector<Point>& floorCells);
