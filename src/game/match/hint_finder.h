// Finds a move to show the player, preferring the shapes that make the strongest pieces.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/data/directions.h"
#include "game/data/item_types.h"

class Board;
using Boards = std::vector<Board*>;

struct Hint {
  // The pieces that take part; the last is the one to move.
  Boards cells;
  SQR_DIR direction = SQR_DIR::NONE;
};

class HintFinder {
 public:
  // With a `focus`, only a move of exactly those cells is found.
  explicit HintFinder(std::array<SQR_DIR, 4> directions, Boards focus = {})
      : m_directions(directions), m_focus(std::move(focus)) {}

  // A move of the cell's piece that would make that kind. CondItem_Last asks for a combination.
  std::optional<Hint> GetHintBoard(Board& bd, ItemType kind) const;
  // Its best match of any shape.
  std::optional<Hint> GetBestMatch(Board& bd) const;
  std::optional<Hint> GetHintBoardCombin(Board& bd) const;

 private:
  // The other cells of the shape that the piece would make by moving that way, or none.
  using Shape = Boards (*)(const Board& bd, SQR_DIR direction);

  std::optional<Hint> FindFirst(Board& bd, std::initializer_list<Shape> shapes) const;
  bool CompFocusItem(const Boards& cells) const;

  std::array<SQR_DIR, 4> m_directions;
  Boards m_focus;
};
