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

// A butterfly lands where the goals want it, so its one cell is worth more than most.
constexpr float kButterflyLanding = 2;
// A blast of a line or a bomb, somewhere.
constexpr float kBlastSomewhere = 9;
// The pieces of one colour, of five or so.
constexpr float kColorShare = 12;
constexpr int kGhostBombs = 3;

struct SpecialPiece {
  ItemType type;
  float worthOfMaking;
  Reach reach;
  float unseenHits = 0;
};

constexpr SpecialPiece kSpecialPieces[] = {
    {Butterfly, 5, kNowhere, kButterflyLanding},
    {Line_X, 7, kRow},
    {Line_Y, 7, kColumn},
    {Line_C, 9, kDiagonals<0>},
    {Bomb, 9, kSquare<1>},
    {Rainbow, 18, kNowhere, kColorShare},
    {Ghost, 0, kNowhere, kGhostBombs* kBlastSomewhere},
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

// A pair with no row of its own is taken for its two blasts together. A butterfly takes its pair's
// blast where no one can tell.
CellSet BlastOfPair(const Item& dragged, const Item& target) {
  const Board& middle = *target.m_Board;
  if (dragged.m_ItemType == Ghost || target.m_ItemType == Ghost) {
    const Item& partner = dragged.m_ItemType == Ghost ? target : dragged;
    return BlastOf(partner.m_ItemType, *partner.m_Board);
  }
  const bool hasRainbow = dragged.m_ItemType == Rainbow || target.m_ItemType == Rainbow;
  if (!hasRainbow && (dragged.m_ItemType == Butterfly || target.m_ItemType == Butterfly)) {
    return {};
  }
  for (const Pair& pair : kPairs) {
    if (IsPairOf(dragged, target, pair.first, pair.second)) return CellsInReach(pair.reach, middle);
  }
  if (dragged.m_ItemType == Rainbow) return RainbowBlast(target);
  if (target.m_ItemType == Rainbow) return RainbowBlast(dragged);
  return BlastOf(dragged.m_ItemType, middle) | BlastOf(target.m_ItemType, middle);
}

float UnseenHitsOf(ItemType type) {
  for (const SpecialPiece& piece : kSpecialPieces) {
    if (piece.type == type) return piece.unseenHits;
  }
  return 0;
}

// The ghost holds a special partner back for last; a butterfly carries the partner's blast away;
// a rainbow turns the partner's colour into butterflies.
float UnseenHitsOfPair(const Item& dragged, const Item& target) {
  const auto isOne = [&](ItemType type) {
    return dragged.m_ItemType == type || target.m_ItemType == type;
  };
  if (isOne(Ghost))
    return UnseenHitsOf(Ghost) +
           UnseenHitsOf(dragged.m_ItemType == Ghost ? target.m_ItemType : dragged.m_ItemType);
  if (IsPairOf(dragged, target, Butterfly, Butterfly)) return 3 * kButterflyLanding;
  if (isOne(Rainbow) && isOne(Butterfly)) {
    const Item& partner = dragged.m_ItemType == Butterfly ? dragged : target;
    int share = 0;
    for (const Board* cell : MatchManager::Instance->m_ListBoard) {
      share += cell->m_item && cell->m_item->m_Color == partner.m_Color;
    }
    return kButterflyLanding * static_cast<float>(share);
  }
  if (isOne(Butterfly) && !isOne(Rainbow)) return kButterflyLanding + kBlastSomewhere;
  return 0;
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
