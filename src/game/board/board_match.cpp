// The runs and squares that a cell's piece is part of.

#include <algorithm>

#include "game/board/board.h"

bool Board::FindMatches_Color_Check(ColorType color, const Board* board) {
  return board && board->m_item && board->m_item->m_Color == color && board->IsNowItemMatch() &&
         !board->IsItemBrusting && !board->IsDropAnim;
}

void Board::FindMatches_Dir_Recursive(ColorType color, Boards& countedItem, SQR_DIR dir) const {
  for (Board* cell = Neighbor(dir); FindMatches_Color_Check(color, cell);
       cell = cell->Neighbor(dir)) {
    countedItem.push_back(cell);
  }
}

Boards Board::FindRun(SQR_DIR first, SQR_DIR second) const {
  Boards others;
  FindMatches_Dir_Recursive(m_item->m_Color, others, first);
  FindMatches_Dir_Recursive(m_item->m_Color, others, second);
  if (others.size() < 2) others.clear();
  return others;
}

Boards Board::FindMatches2X2(ColorType color, SQR_DIR exception) const {
  for (const SQR_DIR vertical : {SQR_DIR::BOTTOM, SQR_DIR::TOP}) {
    Board* above = Neighbor(vertical);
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
  for (const Boards& shape : {FindMatchesVertical(), FindMatches2X2(m_item->m_Color)}) {
    for (Board* cell : shape) {
      if (std::ranges::count(matches, cell) == 0) matches.push_back(cell);
    }
  }
  return matches;
}
