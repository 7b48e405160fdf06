#include "game/board/border_grid.h"

#include <algorithm>

namespace {

const Point kLeft{-1, 0};
const Point kRight{1, 0};
const Point kUp{0, -1};
const Point kDown{0, 1};

struct MeshInfo {
  Point position;
  bool Exist = false;
  int Label = 0;
};

// In row order. It is never more than a board's worth, so it is simply searched.
using ListMeshInfo = std::vector<MeshInfo>;

// Has a margin of empty cells, which makes all of the outside one region, and the first.
ListMeshInfo MakeGrid(const std::vector<Point>& floorCells) {
  Point first = floorCells.front();
  Point last = first;
  for (const Point& cell : floorCells) {
    first = glm::min(first, cell);
    last = glm::max(last, cell);
  }

  ListMeshInfo grid;
  for (int y = first.y - 1; y <= last.y + 1; ++y) {
    for (int x = first.x - 1; x <= last.x + 1; ++x) {
      grid.push_back({{x, y}, std::ranges::count(floorCells, Point(x, y)) > 0});
    }
  }
  return grid;
}

void Flood(ListMeshInfo& data, Point position, int label, bool dir8) {
  const auto cell = std::ranges::find(data, position, &MeshInfo::position);
  if (cell == data.end() || !cell->Exist || cell->Label != 0) return;

  cell->Label = label;
  for (const Point& side : {kLeft, kRight, kUp, kDown}) {
    Flood(data, position + side, label, dir8);
    if (dir8) Flood(data, position + side + Point(-side.y, side.x), label, dir8);
  }
}

// Numbers the regions of existing cells from 1, and returns how many there are.
int ConnectedComponentLabeling(ListMeshInfo& data, bool dir8) {
  int count = 0;
  for (const MeshInfo& cell : data) {
    if (cell.Exist && cell.Label == 0) Flood(data, cell.position, ++count, dir8);
  }
  return count;
}

// Which of the four cells round a corner have the label: 1, 2, 4 and 8, clockwise from top left.
int CheckMarchingSquare(const ListMeshInfo& data, Point corner, int label) {
  const auto has = [&](Point position) {
    const auto cell = std::ranges::find(data, position, &MeshInfo::position);
    return cell != data.end() && cell->Label == label;
  };
  return has(corner) + 2 * has(corner + kRight) + 4 * has(corner + kRight + kDown) +
         8 * has(corner + kDown);
}

// Keeps the region on the right hand. Where two of its cells meet only at the corner, a left turn
// crosses over to the other cell and a right turn stays with this one.
Point NextMove(int square, Point lastMove, bool dir8) {
  switch (square) {
    case 1:
    case 3:
    case 7: return kLeft;
    case 2:
    case 6:
    case 14: return kUp;
    case 4:
    case 12:
    case 13: return kRight;
    case 8:
    case 9:
    case 11: return kDown;
    default: return dir8 ? Point(lastMove.y, -lastMove.x) : Point(-lastMove.y, lastMove.x);
  }
}

std::vector<Point> DetectingMarchingSquares(const ListMeshInfo& data, int label, bool dir8) {
  const Point start = std::ranges::find(data, label, &MeshInfo::Label)->position + kLeft + kUp;
  std::vector<Point> corners{start};
  Point move = kUp;
  do {
    move = NextMove(CheckMarchingSquare(data, corners.back(), label), move, dir8);
    corners.push_back(corners.back() + move);
  } while (corners.back() != start);
  return corners;
}

}  // namespace

std::vector<Contour> FindContours(const std::vector<Point>& floorCells) {
  constexpr int kOutsideLabel = 1;
  if (floorCells.empty()) return {};

  std::vector<Contour> contours;
  ListMeshInfo grid = MakeGrid(floorCells);
  const int islands = ConnectedComponentLabeling(grid, /*dir8=*/true);
  for (int label = 1; label <= islands; ++label) {
    contours.push_back({DetectingMarchingSquares(grid, label, /*dir8=*/true)});
  }

  for (MeshInfo& cell : grid) cell = {cell.position, !cell.Exist};
  const int gaps = ConnectedComponentLabeling(grid, /*dir8=*/false);
  for (int label = kOutsideLabel + 1; label <= gaps; ++label) {
    contours.push_back({DetectingMarchingSquares(grid, label, /*dir8=*/false), /*isHole=*/true});
  }
  return contours;
}
