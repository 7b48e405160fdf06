/*
 * Turns steps and stele shapes into cell indices, with CellFrom as the one place where the board's
 * edges are checked.
 */
#include "game/data/cell_index.h"

#include "game/core/match_define.h"

namespace {

std::vector<int> BlockCells(int anchor, int width, int height) {
  // From an anchor on the board, the far corner being on it too means the whole block fits, so the
  // lookups below have a value.
  if (!CellFrom(anchor, width - 1, height - 1)) return {};
  std::vector<int> cells;
  for (int dy = 0; dy < height; ++dy) {
    for (int dx = 0; dx < width; ++dx) cells.push_back(*CellFrom(anchor, dx, dy));
  }
  return cells;
}

}  // namespace

std::optional<int> CellFrom(int index, int dx, int dy) {
  // Column and row are checked apart, so a step cannot wrap: index 8 plus one to the right gives x
  // = 9 and is refused, although index 9 exists.
  const int x = index % MatchDefine::MaxX + dx;
  const int y = index / MatchDefine::MaxX + dy;
  if (x < 0 || x >= MatchDefine::MaxX || y < 0 || y >= MatchDefine::MaxY) return std::nullopt;
  return x + MatchDefine::MaxX * y;
}

std::optional<int> CellBeside(int index, ConveyerBeltDir side) {
  switch (side) {
    case ConveyerBeltDir::Left: return CellFrom(index, -1, 0);
    case ConveyerBeltDir::Top: return CellFrom(index, 0, -1);
    case ConveyerBeltDir::Right: return CellFrom(index, 1, 0);
    case ConveyerBeltDir::Bottom: return CellFrom(index, 0, 1);
  }
  return std::nullopt;
}

std::vector<int> SteleCells(int anchor, SteleType shape) {
  switch (shape) {
    case SteleType::Stele_2X1: return BlockCells(anchor, 2, 1);
    case SteleType::Stele_1X2: return BlockCells(anchor, 1, 2);
    case SteleType::Stele_2X2: return BlockCells(anchor, 2, 2);
    case SteleType::Stele_3X2: return BlockCells(anchor, 3, 2);
    case SteleType::Stele_2X3: return BlockCells(anchor, 2, 3);
  }
  return {};
}
