/*
 * Tries to move a piece one cell and reports the first move that makes a wanted shape. Each shape
 * function gives the other cells that would take part, and an empty list means that the shape is
 * not made. FindFirst runs a list of these functions over the directions, adds the moved piece and
 * applies the focus.
 */
#include "game/match/hint_finder.h"

#include <algorithm>

#include "game/board/board.h"
#include "game/board/board_directions.h"
#include "game/match/possible_moves.h"

namespace {

void AppendNew(Boards& cells, const Boards& more) {
  for (Board* cell : more) {
    if (std::ranges::count(cells, cell) == 0) cells.push_back(cell);
  }
}

// The match is sought from the target cell, and the opposite direction points back to where the
// piece comes from. The piece's colour is read unchecked, so `bd` must hold one.
Partners PartnersOf(const Board& bd, SQR_DIR direction) {
  return GetPossibleMatch(bd.Neighbor(direction), bd.m_item->m_Color, Opposite(direction));
}

template <size_t Length>
Boards Line(const Board& bd, SQR_DIR direction) {
  const Partners partners = PartnersOf(bd, direction);
  Boards cells;
  // The moved piece itself counts as one: Line<4> needs three partners in a run. Length is a
  // minimum, so Line<3> also accepts a run of five.
  if (partners.inRow.size() + 1 >= Length) AppendNew(cells, partners.inRow);
  if (partners.inColumn.size() + 1 >= Length) AppendNew(cells, partners.inColumn);
  return cells;
}

// An L, a T or a plus.
Boards TwoLines(const Board& bd, SQR_DIR direction) {
  const Partners partners = PartnersOf(bd, direction);
  // Two partners each way make both runs three long, so Line<3> then collects both.
  const bool hasBoth = partners.inRow.size() >= 2 && partners.inColumn.size() >= 2;
  return hasBoth ? Line<3>(bd, direction) : Boards();
}

// With the runs that lead off it.
Boards Square(const Board& bd, SQR_DIR direction) {
  const Board* target = bd.Neighbor(direction);
  if (!target || !target->IsNowItemSwitch()) return {};
  Boards cells = target->FindMatches2X2(bd.m_item->m_Color, Opposite(direction));
  // Line<2> takes even a single partner in a run, and AppendNew leaves out those already in the
  // square.
  if (!cells.empty()) AppendNew(cells, Line<2>(bd, direction));
  return cells;
}

Boards Combination(const Board& bd, SQR_DIR direction) {
  Board* partner = bd.Neighbor(direction);
  return IsPossibleCombin(&bd, partner) ? Boards{partner} : Boards();
}

}  // namespace

std::optional<Hint> HintFinder::GetHintBoard(Board& bd, ItemType kind) const {
  switch (kind) {
    case ItemType::Normal: return FindFirst(bd, {Line<3>});
    case ItemType::Butterfly: return FindFirst(bd, {TwoLines, Line<4>, Square});
    case ItemType::Line_X:
    case ItemType::Line_Y: return FindFirst(bd, {Line<4>});
    case ItemType::Line_C: return FindFirst(bd, {TwoLines});
    case ItemType::Rainbow: return FindFirst(bd, {Line<5>});
    case ItemType::CondItem_Last: return GetHintBoardCombin(bd);
    default: return std::nullopt;
  }
}

std::optional<Hint> HintFinder::GetBestMatch(Board& bd) const {
  return FindFirst(bd, {Line<5>, TwoLines, Line<4>, Square, Line<3>});
}

std::optional<Hint> HintFinder::GetHintBoardCombin(Board& bd) const {
  return FindFirst(bd, {Combination});
}

std::optional<Hint> HintFinder::FindFirst(Board& bd, std::initializer_list<Shape> shapes) const {
  // Shapes are the outer loop, so an earlier shape in the last direction still beats a later shape
  // in the first.
  for (const Shape shape : shapes) {
    for (const SQR_DIR direction : m_directions) {
      Boards cells = shape(bd, direction);
      if (cells.empty()) continue;
      cells.push_back(&bd);
      if (CompFocusItem(cells)) return Hint{std::move(cells), direction};
    }
  }
  return std::nullopt;
}

bool HintFinder::CompFocusItem(const Boards& cells) const {
  // The order of the cells does not matter, but their number does: a match with one cell more than
  // the focus is passed over.
  return m_focus.empty() || std::ranges::is_permutation(cells, m_focus);
}
