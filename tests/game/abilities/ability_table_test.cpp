/*
 * Checks which cells each ability takes from the board, one table row per situation. A row names
 * the pieces to lay over the plain board, a callable that fires the ability, the cell it fires at,
 * the time to watch and a picture of the cells that must be gone by then. The single test body
 * plays the board, fires under Watch and compares the picture, so a new situation needs only a new
 * row. Exact times are not checked here; a row only has to watch long enough for its last cell to
 * go.
 */
#include "game/abilities/ability_fixture.h"

namespace {

struct AbilityCase {
  // Also becomes the name of the generated test, so it has to be unique and hold only letters,
  // digits and underscores.
  const char* name;
  Cells before;  // Over the board of plain pieces.
  std::function<void(Board& at)> fire;
  Vec2i at;
  // Runs a little past the last burst. A cake at the corner clears its seventh ring at 0.8 + 6 *
  // 0.15 = 1.7 s, so its row watches for 1.9 s.
  float seconds;
  const char* cleared;
};

// Stands in for the completion callback, since the table looks only at cells.
void Nothing() {}

// GoogleTest finds this by argument lookup, so it must stay in the namespace of AbilityCase.
void PrintTo(const AbilityCase& test, std::ostream* os) {
  *os << test.name;
}

// A cake of four quarters, that lies over the pieces of its cells.
void FireCake(Board& corner) {
  for (Board* cell : {&corner, corner.Right(), corner.Bottom(), corner.BottomRight()}) {
    // All four quarters are marked before the ability fires from the top left one. Fired at 3,3
    // they are 3,3 to 4,4, the four cells that the picture leaves unmarked.
    cell->IsCakeBoard = true;
  }
  Abilities().Ability_CakePanel(corner);
}

constexpr const char* kAll = R"(x x x x x x x x x
                                x x x x x x x x x
                                x x x x x x x x x
                                x x x x x x x x x
                                x x x x x x x x x
                                x x x x x x x x x
                                x x x x x x x x x
                                x x x x x x x x x
                                x x x x x x x x x)";
// The yellow pieces of the board.
constexpr const char* kYellow = R"(. x . . . x . . .
                                   . . . x . . . x .
                                   . x . . . x . . .
                                   . . . x . . . x .
                                   . x . . . x . . .
                                   . . . x . . . x .
                                   . x . . . x . . .
                                   . . . x . . . x .
                                   . x . . . x . . .)";

// An x marks a cell that must go. The cross takes its own cell along with the diagonal neighbours,
// while the bonus bomb's picture leaves its own cell out.
const AbilityCase kCases[] = {
    {"BonusCrossInTheMiddle",
     {},
     [](Board& at) { Abilities().Ability_BonusCross(at, Nothing); },
     {4, 4},
     0.3f,
     R"(. . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . x . x . . .
        . . . . x . . . .
        . . . x . x . . .)"},
    {"BonusCrossInTheCorner",
     {},
     [](Board& at) { Abilities().Ability_BonusCross(at, Nothing); },
     {0, 0},
     0.3f,
     R"(x . . . . . . . .
        . x . . . . . . .
        . . . . . . . . .)"},
    {"BonusBombInTheMiddle",
     {},
     [](Board& at) { Abilities().Ability_BonusBomb(at, 1, Nothing); },
     {4, 4},
     0.35f,
     R"(. . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . x . . . .
        . . . x . x . . .
        . . . . x . . . .
        . . . . . . . . .)"},
    {"BonusBombInTheCorner",
     {},
     [](Board& at) { Abilities().Ability_BonusBomb(at, 1, Nothing); },
     {0, 0},
     0.35f,
     R"(. x . . . . . . .
        x . . . . . . . .
        . . . . . . . . .)"},
    {"JellyMonsterInTheMiddle",
     {},
     [](Board& at) { Abilities().Ability_JellyMon(at, 1, Nothing); },
     {4, 4},
     0.1f,
     R"(. . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . x x x . . .
        . . . x x x . . .
        . . . x x x . . .
        . . . . . . . . .)"},
    {"JellyMonsterInTheCorner",
     {},
     [](Board& at) { Abilities().Ability_JellyMon(at, 1, Nothing); },
     {0, 0},
     0.1f,
     R"(x x . . . . . . .
        x x . . . . . . .
        . . . . . . . . .)"},
    {"CakeInTheMiddle",
     {},
     FireCake,
     {3, 3},
     1.9f,
     R"(x x x x x x x x x
        x x x x x x x x x
        x x x x x x x x x
        x x x . . x x x x
        x x x . . x x x x
        x x x x x x x x x
        x x x x x x x x x
        x x x x x x x x x
        x x x x x x x x x)"},
    {"CakeInTheCorner",
     {},
     FireCake,
     {0, 0},
     1.9f,
     R"(. . x x x x x x x
        . . x x x x x x x
        x x x x x x x x x
        x x x x x x x x x
        x x x x x x x x x
        x x x x x x x x x
        x x x x x x x x x
        x x x x x x x x x
        x x x x x x x x x)"},
    {"RainbowWithRainbowInTheMiddle",
     {{{4, 4}, "rainbow"}, {{5, 4}, "rainbow"}},
     [](Board& at) {
       // The swap is set inside the callable, so that it comes after the board is played and just
       // before the ability reads it.
       SetSwap({4, 4}, {5, 4});
       Abilities().Ability_RainbowRainbow(at, Nothing);
     },
     {4, 4},
     1.8f,
     kAll},
    {"RainbowWithRainbowInTheCorner",
     {{{0, 0}, "rainbow"}, {{1, 0}, "rainbow"}},
     [](Board& at) {
       SetSwap({1, 0}, {0, 0});
       Abilities().Ability_RainbowRainbow(at, Nothing);
     },
     {0, 0},
     1.8f,
     kAll},
    {"RainbowWithAPlainPiece",
     {{{4, 4}, "rainbow"}},
     [](Board& at) {
       // The partner on 5,4 is yellow, as is the one on 1,0 in the corner row, which is why both
       // expect the same picture. The rainbow's own cell is not marked in either.
       SetSwap({5, 4}, {4, 4});
       Abilities().Ability_RainbowNormal(at, Nothing);
     },
     {4, 4},
     2.6f,
     kYellow},
    {"RainbowWithAPlainPieceInTheCorner",
     {{{0, 0}, "rainbow"}},
     [](Board& at) {
       SetSwap({1, 0}, {0, 0});
       Abilities().Ability_RainbowNormal(at, Nothing);
     },
     {0, 0},
     2.6f,
     kYellow},
};

class AbilityTableTest : public AbilityWatchTest,
                         public testing::WithParamInterface<AbilityCase> {};

TEST_P(AbilityTableTest, ClearsItsCells) {
  const AbilityCase& test = GetParam();
  PlayBoard(test.before);
  // Looked up only after PlayBoard, so that the reference belongs to the board that this row has
  // just laid out.
  Board& at = Cell(test.at.x, test.at.y);
  Watch([&] { test.fire(at); }, test.seconds);
  EXPECT_TRUE(Cleared(test.cleared));
}

INSTANTIATE_TEST_SUITE_P(, AbilityTableTest, testing::ValuesIn(kCases),
                         [](const auto& test) { return test.param.name; });

}  // namespace
