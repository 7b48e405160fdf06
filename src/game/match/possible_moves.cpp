/*
 * Looks for moves without swapping anything: it asks what a piece's colour would meet on each
 * neighbouring cell. ShufflingCheck asks this for every cell through GetCanSwitching, and stops at
 * the first that has a move.
 */
#include "game/match/possible_moves.h"

#include <algorithm>

#include "game/board/board.h"
#include "game/board/board_directions.h"

Partners GetPossibleMatch(const Board* bd, ColorType color, SQR_DIR exception) {
  Partners partners;
  if (!bd || !bd->IsNowItemSwitch()) return partners;

  for (const SQR_DIR side : kFourSides) {
    // Opposite sides share a list, so one partner on the left and one on the right make two.
    Boards& run = GridStep(side).y == 0 ? partners.inRow : partners.inColumn;
    // The piece still lies on the side it would come from, and would be counted as its own
    // partner.
    if (side != exception) bd->FindMatches_Dir_Recursive(color, run, side);
  }
  return partners;
}

bool IsPossibleMatch(const Board* bd, ColorType color, SQR_DIR exception) {
  const Partners partners = GetPossibleMatch(bd, color, exception);
  // Two partners and the piece itself make a line of three.
  return partners.inRow.size() >= 2 || partners.inColumn.size() >= 2;
}

bool IsPossibleCombin(const Board* a, const Board* b) {
  if (!a || !b || !a->IsNowItemSwitch() || !b->IsNowItemSwitch()) return false;
  // Asked both ways, as it is enough that one of the two knows the combination.
  return a->m_item->CheckCombine(b->m_item->m_ItemType) ||
         b->m_item->CheckCombine(a->m_item->m_ItemType);
}

Boards GetCanSwitching(const Board& bd) {
  Boards lines;
  Boards combinations;
  if (!bd.IsNowItemSwitch()) return lines;

  for (const SQR_DIR side : kFourSides) {
    Board* target = bd.Neighbor(side);
    if (bd.IsNowItemMatch() && IsPossibleMatch(target, bd.m_item->m_Color, Opposite(side))) {
      lines.push_back(target);
    }
    if (IsPossibleCombin(&bd, target)) combinations.push_back(target);
  }
  return lines.empty() ? combinations : lines;
}

bool ShufflingCheck(const Boards& cells) {
  return std::ranges::all_of(cells,
                             [](const Board* cell) { return GetCanSwitching(*cell).empty(); });
}
