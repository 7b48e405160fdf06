/*
 * Scores how far a forecast swap brings a mission forward, without making the swap. Two tables tie
 * each mission kind to a way of counting: one holds a counting function and a worth for each piece
 * goal, the other the layer whose hits count for an obstacle goal. WorthForGoal looks in the first
 * table, then in the second, and multiplies the count by the worth. The counting functions walk
 * the current match's board and ask the forecast which cells are hit.
 */
#include "playtest/goals.h"

#include <algorithm>

#include "game/board/board.h"
#include "game/board/board_directions.h"
#include "game/match/match_manager.h"
#include "playtest/special_pieces.h"

namespace {

using enum MissionKind;

// Reads the board of the current MatchManager, so a match must exist when a swap is scored.
template <class Test>
int CountCells(Test test) {
  return static_cast<int>(std::ranges::count_if(MatchManager::Instance->m_ListBoard,
                                                [&](const Board* cell) { return test(*cell); }));
}

// With `feelsNeighbors`, a hit on one of the four sides is enough.
bool IsHit(const SwapForecast& swap, const Board& cell, bool feelsNeighbors) {
  const auto isHitOn = [&](SQR_DIR side) {
    const Board* neighbor = cell.Neighbor(side);
    // At the board's edge there may be no neighbor, which counts as not hit.
    return neighbor && swap.hits[neighbor->Index()];
  };
  return swap.hits[cell.Index()] || (feelsNeighbors && std::ranges::any_of(kFourSides, isHitOn));
}

template <class Test>
int CountBurstPieces(const SwapForecast& swap, Test test) {
  return CountCells([&](const Board& cell) {
    const Item* piece = swap.PieceOn(cell);
    // A piece on a cell whose layers don't let it burst is not counted, even when the cell is hit.
    return piece && test(*piece) && cell.IsPanelItemBrust() &&
           IsHit(swap, cell, piece->ArountBrust);
  });
}

template <ColorType Color>
int Colored(const SwapForecast& swap) {
  return CountBurstPieces(swap, [](const Item& piece) { return piece.m_Color == Color; });
}

template <ItemType Family>
int Pieces(const SwapForecast& swap) {
  // `Family` must be the value that FamilyOf gives for its whole family, or no piece would equal
  // it.
  return CountBurstPieces(swap,
                          [](const Item& piece) { return FamilyOf(piece.m_ItemType) == Family; });
}

// Making one is as much a step towards the goal as bursting it.
template <ItemType Family>
int Specials(const SwapForecast& swap) {
  // A swap that bursts one and makes two counts 3.
  return Pieces<Family>(swap) + static_cast<int>(std::ranges::count(swap.made, Family, FamilyOf));
}

template <ItemType First, ItemType Second>
int Pairs(const SwapForecast& swap) {
  // The two pieces are looked at only when the swap is a combination. The result is 1 or 0.
  return swap.isCombination && IsPairOf(*swap.from->m_item, *swap.to->m_item, First, Second);
}

// A match that takes in a cell with jam spreads it over the rest of the match.
int JamSpread(const SwapForecast& swap) {
  // Only direct hits count here, not hits on neighbors. If four cells are hit, one has jam and the
  // other three can take it, the count is 3; with no jam among them it is 0.
  const auto isHit = [&](const Board& cell) { return swap.hits[cell.Index()]; };
  if (CountCells([&](const Board& cell) { return isHit(cell) && cell.IsJamBoard; }) == 0) return 0;
  return CountCells([&](const Board& cell) {
    return isHit(cell) && !cell.IsJamBoard && cell.IsJamPanelPossible();
  });
}

// A food comes down a step when a cell that it falls into next is cleared.
template <MissionKind Food>
int FoodsLetDown(const SwapForecast& swap) {
  // A food counts once, however many of the cells that it may fall into are hit.
  return CountCells([&](const Board& cell) {
    const Item* piece = swap.PieceOn(cell);
    const auto isHit = [&](const Board* next) { return swap.hits[next->Index()]; };
    return piece && piece->m_ItemType == FoodItemType(Food) &&
           std::ranges::any_of(cell.DropReference(), isHit);
  });
}

// Counts cells, not the layer's strength: a layer that needs several hits still counts as one.
int CountLayerHits(const SwapForecast& swap, PanelType type) {
  return CountCells([&](const Board& cell) {
    const Panel* layer = cell.GetPanel(type);
    return layer && IsHit(swap, cell, layer->ArountBrust);
  });
}

// The counters are plain functions that take only the swap, so the table can be constexpr. What
// tells them apart, such as a colour, is a template argument.
struct PieceGoal {
  MissionKind kind;
  float worthOfEach;
  int (*count)(const SwapForecast& swap);
};

// The worths matter relative to each other: one pair weighs as much as 4 specials, 10 obstacles or
// 20 coloured pieces.
constexpr float kColorWorth = 3;
constexpr float kObstacleWorth = 6;
constexpr float kSpecialWorth = 15;
constexpr float kPairWorth = 60;

// The first entry of a kind is the one used, so a second entry for it would have no effect.
constexpr PieceGoal kPieceGoals[] = {
    {Red, kColorWorth, Colored<ColorType::RED>},
    {Yellow, kColorWorth, Colored<ColorType::YELLOW>},
    {Green, kColorWorth, Colored<ColorType::GREEN>},
    {Blue, kColorWorth, Colored<ColorType::BLUE>},
    {Purple, kColorWorth, Colored<ColorType::PURPLE>},
    {Orange, kColorWorth, Colored<ColorType::ORANGE>},

    {Donut, kObstacleWorth, Pieces<ItemType::Donut>},
    {Spiral, kObstacleWorth, Pieces<ItemType::Spiral>},
    {TimeBomb, kSpecialWorth, Pieces<ItemType::TimeBomb>},
    {Bear, kSpecialWorth, Pieces<ItemType::JellyBear>},
    {Jam, kObstacleWorth, JamSpread},

    {StrawberryCake, kObstacleWorth, FoodsLetDown<StrawberryCake>},
    {ChocolatePiece, kObstacleWorth, FoodsLetDown<ChocolatePiece>},
    {MintCake, kObstacleWorth, FoodsLetDown<MintCake>},
    {Parfait, kObstacleWorth, FoodsLetDown<Parfait>},
    {WhiteCake, kObstacleWorth, FoodsLetDown<WhiteCake>},
    {Hamburger, kObstacleWorth, FoodsLetDown<Hamburger>},

    {Line, kSpecialWorth, Specials<ItemType::Line_X>},
    {Cross, kSpecialWorth, Specials<ItemType::Line_C>},
    {Bomb, kSpecialWorth, Specials<ItemType::Bomb>},
    {Rainbow, kSpecialWorth, Specials<ItemType::Rainbow>},

    {Line_Line, kPairWorth, Pairs<ItemType::Line_X, ItemType::Line_X>},
    {Cross_Line, kPairWorth, Pairs<ItemType::Line_C, ItemType::Line_X>},
    {Cross_Cross, kPairWorth, Pairs<ItemType::Line_C, ItemType::Line_C>},
    {Bomb_Line, kPairWorth, Pairs<ItemType::Bomb, ItemType::Line_X>},
    {Bomb_Cross, kPairWorth, Pairs<ItemType::Bomb, ItemType::Line_C>},
    {Bomb_Bomb, kPairWorth, Pairs<ItemType::Bomb, ItemType::Bomb>},
    {Rainbow_Line, kPairWorth, Pairs<ItemType::Rainbow, ItemType::Line_X>},
    {Rainbow_Cross, kPairWorth, Pairs<ItemType::Rainbow, ItemType::Line_C>},
    {Rainbow_Bomb, kPairWorth, Pairs<ItemType::Rainbow, ItemType::Bomb>},
    {Rainbow_Rainbow, kPairWorth, Pairs<ItemType::Rainbow, ItemType::Rainbow>},
};

struct LayerGoal {
  MissionKind kind;
  PanelType layer;
};

constexpr LayerGoal kLayerGoals[] = {
    {Bread, PanelType::Bread_Block},  {LollyCage, PanelType::Lolly_Cage},
    {IceCage, PanelType::Ice_Cage},   {Cracker, PanelType::Cracker},
    {Bottle, PanelType::Bottle_Cage}, {S_Tree, PanelType::S_Tree},
    {Wafer, PanelType::Wafer_floor},  {IceCream, PanelType::IceCream_Block},
    {Stele, PanelType::Stele},
};

}  // namespace

// Empty means only that the goal is not a layer: Red gives nothing here and is still served, by
// the table of pieces.
std::optional<PanelType> LayerOfGoal(MissionKind kind) {
  for (const LayerGoal& goal : kLayerGoals) {
    if (goal.kind == kind) return goal.layer;
  }
  return std::nullopt;
}

bool IsServed(MissionKind kind) {
  return LayerOfGoal(kind) || std::ranges::count(kPieceGoals, kind, &PieceGoal::kind) > 0;
}

// Progress beyond what the mission still needs is worth nothing: five red pieces when two are
// needed give 2 * 3 = 6. A kind that is in neither table gives 0. `needed` must not be negative,
// or the worth would be too.
float WorthForGoal(const SwapForecast& swap, MissionKind kind, int needed) {
  const auto wanted = [needed](int count) { return static_cast<float>(std::min(count, needed)); };
  for (const PieceGoal& goal : kPieceGoals) {
    if (goal.kind == kind) return goal.worthOfEach * wanted(goal.count(swap));
  }
  const auto layer = LayerOfGoal(kind);
  return layer ? kObstacleWorth * wanted(CountLayerHits(swap, *layer)) : 0;
}
