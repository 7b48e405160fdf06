/*
 * Collects the pieces that line up with one cell and tests them against an ordered table of
 * shapes. The tests overlap, so the order carries meaning: five in a row would also pass as four,
 * and a corner as a crossing.
 */
#include "game/steps/match_shapes.h"

#include <algorithm>

#include "game/board/board.h"

namespace {

// Whether the run reaches out to one side of the cell only.
bool IsOneSided(const Boards& run, const Board& bd) {
  // Judged by board index: for cell 12, the run {10, 11} has two of two before it and is
  // one-sided, while {11, 13} has one of two and is not.
  const auto before =
      std::ranges::count_if(run, [&bd](const Board* cell) { return cell->Index() < bd.Index(); });
  return before == 0 || before == std::ssize(run);
}

bool IsFive(const Runs& runs) {
  // The cell itself is not in its runs, so four others make five in a row.
  return runs.list_x.size() >= 4 || runs.list_y.size() >= 4;
}

bool IsCrossing(const Runs& runs) {
  return !runs.list_x.empty() && !runs.list_y.empty();
}

bool IsCorner(const Runs& runs) {
  return IsCrossing(runs) && IsOneSided(runs.list_x, runs.bd) && IsOneSided(runs.list_y, runs.bd);
}

bool IsFourUpright(const Runs& runs) {
  return runs.list_y.size() >= 3;
}

bool IsFourAcross(const Runs& runs) {
  return runs.list_x.size() >= 3;
}

bool IsSquare(const Runs& runs) {
  return !runs.list_2x2.empty();
}

bool IsThree(const Runs& runs) {
  // Exactly two is enough, since a longer run already fits an earlier rule.
  return runs.list_x.size() == 2 || runs.list_y.size() == 2;
}

// A line piece blasts across the run that made it.
constexpr ShapeRule kShapeRules[] = {
    {IsFive, ItemType::Rainbow, "5m"},      {IsCorner, ItemType::Bomb, "tm"},
    {IsCrossing, ItemType::Line_C, "tm"},   {IsFourUpright, ItemType::Line_X, "4m"},
    {IsFourAcross, ItemType::Line_Y, "4m"}, {IsSquare, ItemType::Butterfly, "4m"},
    {IsThree, ItemType::None, nullptr},
};

}  // namespace

std::span<const ShapeRule> ShapeRules() {
  return kShapeRules;
}

Boards SpecailItemCondition(Board& bd, const ShapeRule& rule) {
  Runs runs{bd, bd.FindMatchesHorizontal(), bd.FindMatchesVertical(),
            bd.FindMatches2X2(bd.m_item->m_Color)};
  if (!rule.fits(runs)) return {};

  Boards cells = std::move(runs.list_x);
  // For the other shapes the square's cells are left out, so a square that touches a stronger
  // shape does not burst with it.
  if (rule.makes == ItemType::Butterfly) {
    cells.insert(cells.end(), runs.list_2x2.begin(), runs.list_2x2.end());
  }
  cells.push_back(&bd);
  cells.insert(cells.end(), runs.list_y.begin(), runs.list_y.end());
  return cells;
}

Board* FindMakerCell(const Boards& cells, Board& bd) {
  if (bd.IsItemBrust() && !bd.IsItemHaveNextItem()) return &bd;
  const auto maker = std::ranges::find_if(cells, &Board::IsItemBrust);
  return maker == cells.end() ? nullptr : *maker;
}
