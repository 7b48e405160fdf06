// What the bot expects of the special pieces, alone and in pairs. These are a player's rules of
// thumb, not the game's rules: a wrong row makes the bot play worse, and nothing else.
#pragma once

#include "playtest/swap_forecast.h"

// The cells that a piece of the kind hits when it bursts there; none for most kinds.
CellSet BlastOf(ItemType type, const Board& cell);
CellSet BlastOfPair(const Item& dragged, const Item& target);

// What a kind or a pair hits where no player can tell beforehand: where butterflies land, where the
// ghost's bombs go off, the colour that a rainbow draws. In plain pieces cleared.
float UnseenHitsOf(ItemType type);
float UnseenHitsOfPair(const Item& dragged, const Item& target);

// What it is worth to have one on the board, in plain pieces cleared.
float WorthOfMaking(ItemType type);

// The two line pieces are one kind, Line_X, to pairs and goals.
constexpr ItemType FamilyOf(ItemType type) {
  return type == ItemType::Line_Y ? ItemType::Line_X : type;
}
// Whether they are of these families, in either order.
bool IsPairOf(const Item& a, const Item& b, ItemType first, ItemType second);
