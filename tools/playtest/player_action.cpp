/*
 * Turns a word into an action and back, and carries the action out. Parse knows a drag by its ":"
 * and the other kinds by "@" and a verb; Word takes its verbs from the same table, so the two
 * agree. Perform passes the cells on to the game.
 */
#include "playtest/player_action.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/io/data_error.h"
#include "game/core/match_define.h"
#include "game/ui/hud/ui_three_match.h"
#include "playtest/command.h"
#include "playtest/headless_game.h"
#include "sketch/words.h"

namespace {

using Kind = PlayerAction::Kind;

struct Verb {
  Kind kind;
  std::string_view name;
};

constexpr Verb kVerbs[] = {{Kind::Tap, "tap"},
                           {Kind::Hammer, "hammer"},
                           {Kind::Bomb, "bomb"},
                           {Kind::Lightning, "lightning"}};

Vec2i ParseCell(std::string_view text) {
  const Words numbers = Split(text, ',');
  if (numbers.size() != 2) Expected("a cell, as x,y", text);
  const Vec2i cell(ParseNumber(numbers[0]), ParseNumber(numbers[1]));
  // Cells count from 0, so the last column is MaxX - 1 and the last row MaxY - 1.
  if (cell.x < 0 || cell.x >= MatchDefine::MaxX || cell.y < 0 || cell.y >= MatchDefine::MaxY) {
    Expected("a cell of the board", text);
  }
  return cell;
}

}  // namespace

// The try covers the whole body, so a DataError from ParseCell also leaves as a Refusal with the
// same text.
PlayerAction PlayerAction::Parse(std::string_view word) try {
  if (const Words cells = Split(word, ':'); cells.size() == 2) {
    return {Kind::Drag, ParseCell(cells[0]), ParseCell(cells[1])};
  }
  const Words parts = Split(word, '@');
  for (const Verb& verb : kVerbs) {
    if (parts.size() == 2 && parts[0] == verb.name) return {verb.kind, ParseCell(parts[1])};
  }
  Expected("an action such as 3,4:4,4 or tap@3,4", word);
} catch (const DataError& error) {
  throw Refusal(error.what());
}

std::string PlayerAction::Word() const {
  if (kind == Kind::Drag) return fmt::format("{},{}:{},{}", cell.x, cell.y, target.x, target.y);
  // The result is used unchecked, so every kind but Drag must have its row in kVerbs.
  const Verb& verb = *std::ranges::find(kVerbs, kind, &Verb::kind);
  return fmt::format("{}@{},{}", verb.name, cell.x, cell.y);
}

void PlayerAction::Perform(HeadlessGame& game) const {
  switch (kind) {
    case Kind::Drag: return game.DragCell(cell, target);
    case Kind::Tap: return game.TapCell(cell);
    case Kind::Hammer: return game.UseBooster(CashItem::Hammer, cell);
    case Kind::Bomb: return game.UseBooster(CashItem::Bomb, cell);
    case Kind::Lightning: return game.UseBooster(CashItem::Lightning, cell);
  }
}
