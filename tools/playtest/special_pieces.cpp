#include "playtest/special_pieces.h"

#include "game/board/board.h"
#include "game/match/match_manager.h"

namespace {

using enum ItemType;

// Whether a blast reaches the cell that is so many columns and rows from its middle.
using Reach = bool (*)(int dx, int dy);

constexpr Reach kNowhere = [](int, int) { return false; };
constexpr Reach kRow = [](int, int dy) { return dy == 0; };
constexpr Reach kColumn = [](int dx, int) { return dx == 0; };
template <int Spread>
constexpr Reach kPlus = [](int dx, int dy) { return std::min(dx, dy) <= Spread; };
template <int Spread>
constexpr Reach kDiagonals = [](int dx, int dy) { return std::abs(dx - dy) <= Spread; };
template <int Range>
constexpr Reach kSquare = [](int dx, int dy) { return std::max(dx, dy) <= Range; };
constexpr Reach kStar = [](int dx, int dy) { return dx == 0 || dy == 0 || dx == dy; };

struct SpecialPiece {
  ItemType type;
  float worthOfMaking;
  Reach reach;
};

constexpr SpecialPiece kSpecialPieces[] = {
    {Butterfly, 5, kNowhere},   {Line_X, 7, kRow},     {Line_Y, 7, kColumn},
    {Line_C, 9, kDiagonals<0>}, {Bomb, 9, kSquare<1>}, {Rainbow, 18, kNowhere},
};

struct Pair {
  ItemType first;
  ItemType second;
  Reach reach;
};

constexpr Pair kPairs[] = {
    {Line_X, Line_X, kPlus<0>},
    {Line_C, Line_X, kStar},
    {Line_C, Line_C, kDiagonals<1>},
    {Bomb, Line_X, kPlus<1>},
    {Bomb, Line_C, kDiagonals<1>},
    {Bomb, Bomb, kSquare<2>},
    {Rainbow, Rainbow, kSquare<MatchDefine::MaxX>},
};

CellSet CellsInReach(Reach reach, const Board& middle) {
  CellSet cells;
  for (const Board* cell : MatchManager::Instance->m_ListBoard) {
    cells[cell->Index()] = reach(std::abs(cell->X - middle.X), std::abs(cell->Y - middle.Y));
  }
  return cells;
}

// Every piece of the partner's colour goes, and blasts as the partner would.
CellSet RainbowBlast(const Item& partner) {
  CellSet cells;
  for (const Board* cell : MatchManager::Instance->m_ListBoard) {
    if (!cell->m_item || cell->m_item->m_Color != partner.m_Color) continue;
    cells.set(cell->Index());
    cells |= BlastOf(partner.m_ItemType, *cell);
  }
  return cells;
}

}  // namespace

CellSet BlastOf(ItemType type, const Board& cell) {
  for (const SpecialPiece& piece : kSpecialPieces) {
    if (piece.type == type) return CellsInReach(piece.reach, cell);
  }
  return {};
}

// A pair with no row of its own is taken for its two blasts together.
CellSet BlastOfPair(const Item& dragged, const Item& target) {
  const Board& middle = *target.m_Board;
  for (const Pair& pair : kPairs) {
    if (IsPairOf(dragged, target, pair.first, pair.second)) return CellsInReach(pair.reach, middle);
  }
  if (dragged.m_ItemType == Rainbow) return RainbowBlast(target);
  if (target.m_ItemType == Rainbow) return RainbowBlast(dragged);
  return BlastOf(dragged.m_ItemType, middle) | BlastOf(target.m_ItemType, middle);
}

float WorthOfMaking(ItemType type) {
  for (const SpecialPiece& piece : kSpecialPieces) {
    if (piece.type == type) return piece.worthOfMaking;
  }
  return 0;
}

bool IsPairOf(const Item& a, const Item& b, ItemType first, ItemType second) {
  const std::pair families(FamilyOf(a.m_ItemType), FamilyOf(b.m_ItemType));
  return families == std::pair(first, second) || families == std::pair(second, first);
}
