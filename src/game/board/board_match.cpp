// The runs and squares that a cell's piece is part of.

#include <algorithm>

#include "game/board/board.h"
#include "game/board/board_directions.h"

namespace {

// The list keeps its order and gains just the cells it lacks, so a cell shared by a run and a
// square is counted once.
void AppendNew(Boards& list, const Boards& cells) {
  for (Board* cell : cells) {
    if (std::ranges::count(list, cell) == 0) list.push_back(cell);
  }
}

}  // namespace

// A null board fails the check, so callers can pass a neighbour straight in.
bool Board::FindMatches_Color_Check(ColorType color, const Board* board) {
  return board && board->m_item && board->m_item->m_Color == color && board->IsNowItemMatch() &&
         !board->IsItemBrusting && !board->IsDropAnim;
}

// The walk starts at the neighbour, so this cell itself is not added, and it ends at the first
// cell that fails the check.
void Board::FindMatches_Dir_Recursive(ColorType color, Boards& countedItem, SQR_DIR dir) const {
  for (Board* cell = Neighbor(dir); FindMatches_Color_Check(color, cell);
       cell = cell->Neighbor(dir)) {
    countedItem.push_back(cell);
  }
}

// On that side first, and then on the opposite one.
Boards Board::FindRun(ColorType color, SQR_DIR side) const {
  Boards others;
  FindMatches_Dir_Recursive(color, others, side);
  FindMatches_Dir_Recursive(color, others, Opposite(side));
  return others;
}

// LEFT covers the whole row, since FindRun also walks the opposite way.
void Board::FindMatches_X_Recursive(ColorType color, Boards& countedItem) const {
  AppendNew(countedItem, FindRun(color, SQR_DIR::LEFT));
}

void Board::FindMatches_Y_Recursive(ColorType color, Boards& countedItem) const {
  AppendNew(countedItem, FindRun(color, SQR_DIR::TOP));
}

Boards Board::FindLine(SQR_DIR side) const {
  Boards others = FindRun(m_item->m_Color, side);
  // This cell is not in the list, so two others make a run of three: one match on each side is
  // kept, a lone match is dropped.
  if (others.size() < 2) others.clear();
  return others;
}

Boards Board::FindMatches2X2(ColorType color, SQR_DIR exception) const {
  for (const SQR_DIR vertical : {SQR_DIR::BOTTOM, SQR_DIR::TOP}) {
    Board* above = Neighbor(vertical);
    // Despite its name, `above` is the lower neighbour on the first pass. A null one is skipped
    // here, which the diagonal lookup below relies on.
    if (vertical == exception || !FindMatches_Color_Check(color, above)) continue;

    for (const SQR_DIR horizontal : {SQR_DIR::RIGHT, SQR_DIR::LEFT}) {
      Board* beside = Neighbor(horizontal);
      Board* diagonal = above->Neighbor(horizontal);
      if (horizontal != exception && FindMatches_Color_Check(color, beside) &&
          FindMatches_Color_Check(color, diagonal)) {
        return {above, beside, diagonal};
      }
    }
  }
  return {};
}

Boards Board::FindMatchesAround() const {
  if (!IsItemMatch()) return {};

  Boards matches = FindMatchesHorizontal();
  AppendNew(matches, FindMatchesVertical());
  AppendNew(matches, FindMatches2X2(m_item->m_Color));
  return matches;
}
