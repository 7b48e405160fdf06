// What a player can tell of a swap before making it: the cells that it hits and the special pieces
// that it makes or combines. Falls and cascades are not foreseen.
#pragma once

#include <bitset>
#include <optional>
#include <vector>

#include "game/core/match_define.h"
#include "game/data/item_types.h"

class Board;
class Item;

// By cell index.
using CellSet = std::bitset<MatchDefine::CellCount>;

struct SwapForecast {
  // The piece that will be on the cell once the two have changed places.
  const Item* PieceOn(const Board& cell) const;

  Board* from = nullptr;
  Board* to = nullptr;
  bool isCombination = false;
  // The matches, and the blasts of the special pieces that they reach (special_pieces.h).
  CellSet hits{};
  // What it hits besides, where no one can tell (special_pieces.h).
  float unseenHits = 0;
  std::vector<ItemType> made{};
};

// Every swap that the board would accept, each pair of cells once.
std::vector<SwapForecast> ForecastLegalSwaps();
