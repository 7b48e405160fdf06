// Which cell feeds which. Stages may lead their flow in circles, so every walk here is bounded.

#include <algorithm>

#include "game/board/board.h"
#include "game/board/board_directions.h"

namespace {

// Seen from a cell towards its feeder, by DROP_DIR.
constexpr SQR_DIR kLeftHand[] = {SQR_DIR::LEFT, SQR_DIR::RIGHT, SQR_DIR::BOTTOM, SQR_DIR::TOP};

}  // namespace

Boards Board::Drops() const {
  Boards feeders;
  for (const DROP_DIR side : m_PossibleDropDirs) feeders.push_back(Neighbor(side));
  return feeders;
}

// The feeder's neighbour, not this cell's: with the feeder on top it is the cell at the top left,
// with the feeder on the left the one at the bottom left.
Board* Board::DropLeft() const {
  const Board* feeder = Drop();
  return feeder ? feeder->Neighbor(kLeftHand[static_cast<int>(DropDir())]) : nullptr;
}

Board* Board::DropRight() const {
  const Board* feeder = Drop();
  return feeder ? feeder->Neighbor(Opposite(kLeftHand[static_cast<int>(DropDir())])) : nullptr;
}

Board* Board::GetDropBoard() const {
  if (IsWarpOutBoard) return m_warpInBoard;

  Board* cell = Drop();
  for (int holes = 0; cell && cell->IsEmptyPanel(); ++holes) {
    // After as many holes as the board has cells, the flow must be going in a circle.
    if (holes == MatchDefine::CellCount) return nullptr;
    Board* next = cell->Drop();
    // Ends on the hole itself, so the cell with several directions is not reached through it.
    if (next && next->HasSeveralDropDirs()) break;
    cell = next;
  }
  return cell;
}

Board* Board::GetTopBoard() const {
  if (IsWarpOutBoard) return m_warpInBoard;

  Board* cell = Top();
  while (cell && cell->IsEmptyPanel()) cell = cell->Top();
  return cell;
}

// Now, or whenever it chooses that side.
bool Board::IsFedBy(const Board& feeder) const {
  return std::ranges::any_of(m_PossibleDropDirs,
                             [&](DROP_DIR side) { return Neighbor(side) == &feeder; });
}

// Leaves out a warp's exit, which is fed by its entrance and not by a neighbour.
Boards Board::DropReference() const {
  Boards fed;
  if (IsPanelFixed()) return fed;
  for (const SQR_DIR side : kFlowSides) {
    Board* cell = Neighbor(side);
    if (cell && cell->IsFedBy(*this) && !cell->IsPanelFixed() && !cell->IsWarpOutBoard) {
      fed.push_back(cell);
    }
  }
  return fed;
}

Boards Board::GravityReference() const {
  Boards fed;
  for (const SQR_DIR side : kFlowSides) {
    Board* cell = Neighbor(side);
    if (cell && cell->IsFedBy(*this) && !cell->IsCreatorEmpty) fed.push_back(cell);
  }
  return fed;
}

bool Board::GravityReferenceItemExist() const {
  return std::ranges::any_of(GravityReference(), &Board::IsItemExist);
}

bool Board::CheckLastDrop() const {
  // Each warp entrance passed uses up one of WarpCount, so warps that lead in a circle still come
  // to an end.
  return CheckLastDrop(WarpCount);
}

// Looks one cell ahead only, and through warps.
bool Board::CheckLastDrop(int warpsLeft) const {
  const auto takesNoPiece = [warpsLeft](const Board* next) {
    if (!next) return true;
    // A blocked or bursting cell takes nothing, an empty one does. A filled one takes nothing
    // either, unless it is a warp's entrance, whose far end is then asked.
    if (!next->IsEmptyPanel() && (!next->IsCondItemDrop() || next->IsItemBrusting)) return true;
    if (next->IsNowItemEmpty()) return false;
    return !next->IsWarpInBoard || warpsLeft == 0 || next->CheckLastDrop(warpsLeft - 1);
  };
  if (IsWarpInBoard) return takesNoPiece(m_warpOutBoard);
  // With no cell to feed, all_of gives true: the end of a chain is a last drop.
  return std::ranges::all_of(DropReference(), takesNoPiece);
}

// Points to the feeder, against the flow: (0, 1, 0) when it is on top.
Vec3 Board::GetDropVector() const {
  return WorldStep(SideOf(DropDir()));
}

Vec3 Board::GetWarpDropVector(float z) const {
  return {Vec2(GetDropVector()) * -MatchDefine::BoardWidth, z};
}
