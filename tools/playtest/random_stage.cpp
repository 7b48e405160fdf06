/*
 * Builds a stage sketch as text, with every choice drawn from one seeded random source. Build
 * settles colours, drops and food, claims areas for the large objects, fills the cells left over,
 * and then adds holes, exits, goals and settings. The placing steps share one grid, whose isTaken
 * flags keep the objects apart, and note as they go which missions the board calls for. Write puts
 * it all into text at the end. Later steps read what earlier ones left, so their order matters.
 */
#include "playtest/random_stage.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "engine/base/random.h"
#include "game/core/match_define.h"

namespace {

// Serves for rows as well as columns, so the board has to be square.
constexpr int kSize = MatchDefine::MaxX;
// Goals for food count towards this number.
constexpr int kMostGoals = 4;
// How many random corners FindFree tries before it gives up.
constexpr int kMostTries = 40;

using Texts = std::vector<std::string>;

const Texts kSpecialPieces = {".-",     ".|",     ".x",     ".*",      ".fly",    "rainbow",
                              "ghost",  "donut",  "spiral", "time",    "mystery", "chameleon",
                              "bonusx", "bonus*", "bear",   "monster", "key"};
// Those with hit points take a number from 1 to the last.
const Texts kFloors = {"wafer", "jam", "magic"};
const Texts kCages = {"ice", "lolly", "bottle"};
// Block draws from these for cells that hold no piece.
const Texts kBlocks = {"bread", "block", "tree",  "cracker", "ring",
                       "^",     "~",     "cream", "creamer", "den"};
const Texts kCreators = {"makeS", "makeT", "makeST", "makeK", "makeKT"};
// Drawn only on a stage with food.
const Texts kFoodCreators = {"makeF", "makeFS", "makeFT", "makeKF"};
// Spelled as the spawn settings spell them, which differs from the words for pieces.
const Texts kSpawningKinds = {"Spiral", "Donut", "TimeBomb", "Mystery", "Chameleon", "Key", "Bear"};
const Texts kSpecialGoals = {"Line",         "Cross",          "Bomb",         "Rainbow",
                             "Line_Line",    "Cross_Line",     "Cross_Cross",  "Bomb_Line",
                             "Bomb_Cross",   "Bomb_Bomb",      "Rainbow_Line", "Rainbow_Cross",
                             "Rainbow_Bomb", "Rainbow_Rainbow"};
// In the order of the food numbers, which count from 1: food 1 has the goal at index 0.
const Texts kFoodGoals = {"StrawberryCake", "ChocolatePiece", "MintCake",
                          "Parfait",        "WhiteCake",      "Hamburger"};
const Texts kTreeSettings = {"Basic", "Easy", "Normal", "Hard"};
const Texts kMysterySettings = {"Mystery_Basic", "Mystery_Easy", "Mystery_Normal", "Mystery_Hard"};

// The most hit points that each layer has a look for.
int MostHitPoints(std::string_view layer) {
  if (layer == "bread") return 5;
  if (layer == "wafer" || layer == "ice" || layer == "lolly" || layer == "bottle" ||
      layer == "tree" || layer == "cover" || layer == "cream")
    return 3;
  // Zero means that the layer's word takes no number.
  return 0;
}

// The layers that the game counts for a goal, by the goal's kind.
std::string_view GoalOfLayer(std::string_view layer) {
  constexpr std::pair<std::string_view, std::string_view> kGoals[] = {
      {"bread", "Bread"},     {"lolly", "LollyCage"}, {"ice", "IceCage"},
      {"cracker", "Cracker"}, {"tree", "S_Tree"},     {"wafer", "Wafer"},
      {"jam", "Jam"},         {"bottle", "Bottle"},   {"cream", "IceCream"},
  };
  for (const auto& [word, goal] : kGoals) {
    if (word == layer) return goal;
  }
  // Empty for a layer that brings no goal with it.
  return {};
}

struct Shape {
  std::string_view name;
  int width, height;
};

constexpr Shape kSteles[] = {
    {"2x1", 2, 1}, {"1x2", 1, 2}, {"2x2", 2, 2}, {"3x2", 3, 2}, {"2x3", 2, 3}};

// Belt arrows by the way they carry, and the arrows of the drops by the side they are fed from.
constexpr std::string_view kRight = ">", kDown = "v", kLeft = "<", kUp = "^";
// "v" stands here twice, so it comes up in two draws out of nine.
const Texts kDropTangle = {"v", "v", "^", "<", ">", "v>", "<>", "^v<>", "v!"};

struct Place {
  int x, y;
};

// Good for a single Build, since the fields gather what each step adds. A draw that is added,
// removed or moved shifts the ones after it, and so changes the stage that a seed gives.
class SketchBuilder {
 public:
  explicit SketchBuilder(uint64_t seed) : m_random(seed) {}

  std::string Build() {
    // Colours come before any placing, because crackers and rings spell a colour letter in their
    // words.
    ChooseColors();
    ChooseDrops();
    m_hasFood = Chance(30);
    if (m_hasFood) ChooseFoods();
    // Objects of several cells go before the single ones, while wide free areas are still to be
    // found.
    PlaceCakes();
    PlaceJewelTree();
    PlaceSteles();
    PlaceBelt();
    PlaceWarps();
    FillFreeCells();
    // FillFreeCells leaves its cells untaken, so a hole can still replace what was put there.
    PunchHoles();
    // Exits follow the holes: a hole punched later would wipe out an exit, while PlaceExits passes
    // over a hole.
    if (m_hasFood) PlaceExits();
    // Goals wait until the board is filled, as the placing steps collect the missions to choose
    // from.
    ChooseGoals();
    ChooseSettings();
    return Write();
  }

 private:
  struct Cell {
    // Empty for a cell without a piece, and then Write leaves it out; "." is written like any
    // other piece.
    std::string piece = ".";
    Texts layers;
    // Set by Take alone; FindFree and FillFreeCells stay off such a cell.
    bool isTaken = false;
  };

  // The upper end of Random::Range is excluded, so Chance(30) holds for the draws 0 to 29, which
  // is 30 in 100.
  bool Chance(int percent) { return m_random.Range(0, 100) < percent; }
  // Includes both ends, unlike Random::Range: Range(1, 3) can give 3.
  int Range(int min, int last) { return m_random.Range(min, last + 1); }
  // The reference points into the list, so a result drawn from a temporary list must be used or
  // copied within the same statement.
  const std::string& Pick(const Texts& texts) { return m_random.Pick(texts); }
  // Cells lie row by row: x 2, y 1 is index 2 + kSize. Write and ChooseDrops index the same way.
  Cell& At(int x, int y) { return m_cells[x + kSize * y]; }

  std::string ColorLetter() { return std::string(1, m_random.Pick(m_colors)); }

  // The word of a layer, with its hit points or colour.
  std::string Layer(const std::string& word) {
    if (word == "cracker" || word == "ring") return word + ColorLetter();
    const int most = MostHitPoints(word);
    // The same goal is noted again for each such layer; ChooseGoals drops the repeats. The mission
    // is written without a count.
    if (GoalOfLayer(word).size()) m_goals.push_back(fmt::format("mission {}", GoalOfLayer(word)));
    // A den calls for a Bear mission just as a bear piece does.
    m_hasBears |= word == "den";
    return most > 0 ? word + std::to_string(Range(1, most)) : word;
  }

  // On a stage with food, 5 cells in 100 get food. Of the others, 30 in 100 get a special piece
  // and the rest stay ".".
  std::string Piece() {
    if (m_hasFood && Chance(5)) return fmt::format("food{}", m_random.Pick(m_foods));
    if (!Chance(30)) return ".";
    const std::string& piece = Pick(kSpecialPieces);
    if (piece == "time") m_goals.emplace_back("mission TimeBomb");
    m_hasBears |= piece == "bear";
    // These are words for pieces, which ChooseGoals turns into missions with a count.
    if (piece == "donut" || piece == "spiral") m_spawnedGoals.push_back(piece);
    return piece;
  }

  // Shuffles the six letters and keeps the first three to six, so no colour comes twice.
  void ChooseColors() {
    std::string all = "RYGBPO";
    for (size_t i = all.size() - 1; i > 0; --i) {
      // The i + 1 lets a letter stay where it is, which makes every order equally likely.
      std::swap(all[i], all[m_random.Range(0, static_cast<int>(i) + 1)]);
    }
    m_colors = all.substr(0, Range(3, 6));
  }

  // Draws one to three food numbers and drops repeats, so there may be fewer kinds than draws: 4,
  // 2, 4 becomes 2, 4. The sort is needed because unique removes only neighbours that are equal.
  void ChooseFoods() {
    const int kinds = Range(1, 3);
    for (int food = 1; food <= kinds; ++food) m_foods.push_back(Range(1, 6));
    std::ranges::sort(m_foods);
    m_foods.erase(std::ranges::unique(m_foods).begin(), m_foods.end());
  }

  // The top left of a free area of that size, if one is found.
  std::optional<Place> FindFree(int width, int height) {
    // Corners are drawn at random, not scanned, so an area that exists can be missed on a crowded
    // board. Each caller has to cope with getting nothing.
    for (int tries = 0; tries < kMostTries; ++tries) {
      // kSize - width is the last column where the area still fits; an area as wide as the board
      // can only start at column 0.
      const Place corner{Range(0, kSize - width), Range(0, kSize - height)};
      bool isFree = true;
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) isFree &= !At(corner.x + x, corner.y + y).isTaken;
      }
      if (isFree) return corner;
    }
    return std::nullopt;
  }

  // Replaces whatever the cell held and marks it taken, so later objects cannot land on it.
  void Take(int x, int y, std::string piece, Texts layers) {
    At(x, y) = {std::move(piece), std::move(layers), true};
  }

  // Cakes and jewel trees fill their four cells, and hold no piece.
  void PlaceQuarters(std::string_view name, bool hasHitPoints) {
    const auto corner = FindFree(2, 2);
    if (!corner) return;
    constexpr std::string_view kQuarters = "ABCD";
    for (int quarter = 0; quarter < 4; ++quarter) {
      std::string word = fmt::format("{}{}", name, kQuarters[quarter]);
      // Each quarter draws hit points of its own.
      if (hasHitPoints) word += std::to_string(Range(1, 3));
      // Quarters run A, B over C, D: quarter 2 (C) lands in column 2 % 2 = 0 and row 2 / 2 = 1 of
      // the area.
      Take(corner->x + quarter % 2, corner->y + quarter / 2, "", {word});
    }
  }

  void PlaceCakes() {
    // The count is drawn once, as the loop starts: no cake in 65 stages of 100, otherwise one or
    // two. A cake that finds no room is left out.
    for (int cake = Chance(35) ? Range(1, 2) : 0; cake > 0; --cake) PlaceQuarters("cake", true);
  }

  void PlaceJewelTree() {
    if (Chance(25)) PlaceQuarters("jewel", false);
  }

  // A tablet lies under covers, with pieces over them; not every cell need be covered.
  void PlaceSteles() {
    for (int stele = Chance(35) ? Range(1, 2) : 0; stele > 0; --stele) {
      const Shape& shape = m_random.Pick(kSteles);
      const auto corner = FindFree(shape.width, shape.height);
      // The next tablet draws a shape of its own and may still fit, so the loop goes on.
      if (!corner) continue;
      for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
          Texts layers;
          // Only the top left cell names the tablet; its size in the word accounts for the others.
          if (x == 0 && y == 0) layers.push_back(fmt::format("stele{}", shape.name));
          if (Chance(80)) layers.push_back(Layer("cover"));
          // Cells without a cover are taken too, so that no block or hole lands on the tablet.
          Take(corner->x + x, corner->y + y, Piece(), std::move(layers));
        }
      }
    }
  }

  // A stage has one belt at most, a line or a loop with equal chance.
  void PlaceBelt() {
    if (!Chance(30)) return;
    if (Chance(50)) {
      PlaceBeltLine();
    } else {
      PlaceBeltLoop();
    }
  }

  void TakeBelt(int x, int y, std::string_view arrow) {
    Take(x, y, Piece(), {fmt::format("belt{}", arrow)});
  }

  void PlaceBeltLine() {
    // A line may span the whole board, and then it fits only where a full row or column is free.
    const int length = Range(2, kSize);
    const bool isAcross = Chance(50);
    const bool isForward = Chance(50);
    const auto corner = isAcross ? FindFree(length, 1) : FindFree(1, length);
    if (!corner) return;
    const std::string_view arrow =
        isAcross ? (isForward ? kRight : kLeft) : (isForward ? kDown : kUp);
    for (int i = 0; i < length; ++i) {
      TakeBelt(corner->x + (isAcross ? i : 0), corner->y + (isAcross ? 0 : i), arrow);
    }
  }

  // Round the edge of a rectangle, clockwise; the cells inside stay free.
  void PlaceBeltLoop() {
    const int width = Range(2, 5), height = Range(2, 5);
    const auto corner = FindFree(width, height);
    if (!corner) return;
    const int left = corner->x, top = corner->y;
    const int right = left + width - 1, bottom = top + height - 1;
    // Each run stops short of the corner where the next one starts, so every edge cell is laid
    // once and each corner already points along the next side. A 2 by 2 loop gets one cell from
    // each run.
    for (int x = left; x < right; ++x) TakeBelt(x, top, kRight);
    for (int y = top; y < bottom; ++y) TakeBelt(right, y, kDown);
    for (int x = right; x > left; --x) TakeBelt(x, bottom, kLeft);
    for (int y = bottom; y > top; --y) TakeBelt(left, y, kUp);
  }

  void PlaceWarps() {
    for (int pair = 1, pairs = Chance(35) ? Range(1, 3) : 0; pair <= pairs; ++pair) {
      for (const std::string_view end : {"in", "out"}) {
        const auto cell = FindFree(1, 1);
        // Both ends of a pair carry its number, as in1 and out1, and lie wherever a cell is free.
        if (cell) Take(cell->x, cell->y, Piece(), {fmt::format("{}{}", end, pair)});
      }
    }
  }

  // Gives one untaken cell in ten a block or creator, and the others a piece, to which a floor and
  // a cage are added independently, so a cell can have both.
  void FillFreeCells() {
    for (Cell& cell : m_cells) {
      if (cell.isTaken) continue;
      if (Chance(10)) {
        // A block stands without a piece; the empty word also makes PlaceExits skip the cell.
        cell.piece = "";
        cell.layers = {Block()};
        continue;
      }
      cell.piece = Piece();
      if (Chance(20)) cell.layers.push_back(Layer(Pick(kFloors)));
      if (Chance(12)) cell.layers.push_back(Layer(Pick(kCages)));
    }
  }

  // Gives a creator 15 times in 100, and on a stage with food half of those make food.
  std::string Block() {
    if (Chance(15)) return m_hasFood && Chance(50) ? Pick(kFoodCreators) : Pick(kCreators);
    return Layer(Pick(kBlocks));
  }

  void PunchHoles() {
    if (!Chance(40)) return;
    for (int hole = Range(1, 10); hole > 0; --hole) {
      // Take marks each hole, so the next search cannot return the same cell, and cells of placed
      // objects are spared.
      const auto cell = FindFree(1, 1);
      if (cell) Take(cell->x, cell->y, "", {"_"});
    }
  }

  // Food leaves where it lands on an exit: the bottom row when pieces fall down.
  void PlaceExits() {
    for (int exit = Range(1, 3); exit > 0; --exit) {
      Cell& cell = At(Range(0, kSize - 1), m_isFallingDown ? kSize - 1 : Range(0, kSize - 1));
      // Blocks, holes, cakes and jewel trees have no piece; a draw that lands on one is spent
      // without an exit.
      if (cell.piece.empty()) continue;
      cell.layers.insert(cell.layers.begin(), "exit");
    }
  }

  // Of ten equal ways, 0 to 3 leave the drops unset, 4 and 5 give the whole board one arrow, 6 and
  // 7 give one to each row or column, and 8 and 9 draw for each cell by itself.
  void ChooseDrops() {
    const int way = Range(0, 9);
    if (way < 4) return;
    m_isFallingDown = false;
    m_drops.assign(m_cells.size(), std::string(kDown));
    if (way < 6) {
      std::ranges::fill(m_drops, Pick({"v", "^", "<", ">"}));
    } else if (way < 8) {
      const bool isByColumn = Chance(50);
      for (int line = 0; line < kSize; ++line) {
        const std::string arrow = isByColumn ? Pick({"v", "^"}) : Pick({"<", ">"});
        for (int i = 0; i < kSize; ++i) {
          // By column, line is the x and i the y; by row they change places.
          m_drops[isByColumn ? line + kSize * i : i + kSize * line] = arrow;
        }
      }
    } else {
      for (std::string& drop : m_drops) drop = Pick(kDropTangle);
    }
  }

  // Gathers every candidate mission, then keeps a few. Each colour in play adds one, so the list
  // is never empty when the shuffle takes size() - 1 or when front() is read.
  void ChooseGoals() {
    for (const char color : m_colors) {
      // The letter's place in this string is the index into kColorNames, so the two must keep the
      // same order: G is at 2, which is Green.
      const std::string_view name = kColorNames[std::string_view("RYGBPO").find(color)];
      m_goals.push_back(fmt::format("mission {} {}", name, Range(5, 40)));
    }
    m_goals.push_back(fmt::format("mission {} {}", Pick(kSpecialGoals), Range(1, 4)));
    // Bears last only on a stage that wants them.
    if (m_hasBears) m_goals.push_back(fmt::format("mission Bear {}", Range(1, 6)));
    for (const std::string& piece : m_spawnedGoals) {
      m_goals.push_back(
          fmt::format("mission {} {}", piece == "donut" ? "Donut" : "Spiral", Range(1, 8)));
    }
    // Sorted only to bring equal lines together for unique.
    std::ranges::sort(m_goals);
    m_goals.erase(std::ranges::unique(m_goals).begin(), m_goals.end());
    // Shuffled again, as only the first few are kept; in sorted order the same names would come
    // first each time.
    for (size_t i = m_goals.size() - 1; i > 0; --i) {
      std::swap(m_goals[i], m_goals[m_random.Range(0, static_cast<int>(i) + 1)]);
    }

    Texts goals;
    // Each food of the stage gets its goal, ahead of the other candidates.
    for (const int food : m_foods) {
      goals.push_back(fmt::format("mission {} {}", kFoodGoals[food - 1], Range(1, 4)));
    }
    // The food goals use up part of the number drawn: with three foods and a draw of 2 this is -1,
    // and the loop adds nothing.
    const int others = Range(1, kMostGoals) - static_cast<int>(goals.size());
    for (int i = 0; i < others && i < std::ssize(m_goals); ++i) goals.push_back(m_goals[i]);
    if (goals.empty()) goals.push_back(m_goals.front());
    m_goals = std::move(goals);
  }

  void ChooseSettings() {
    m_settings.push_back(fmt::format("moves {}", Range(5, 15)));
    m_settings.push_back(fmt::format("colors {}", m_colors));
    if (m_hasFood) {
      m_settings.push_back(fmt::format("spawn food max={} every={}", Range(1, 3), Range(1, 3)));
    }
    // Each kind gets a spawn line with a chance of one in four, whether or not such a piece lies
    // on the board.
    for (const std::string& kind : kSpawningKinds) {
      if (!Chance(25)) continue;
      // Bears have no least number.
      const std::string least = kind == "Bear" ? "" : fmt::format(" min={}", Range(0, 2));
      m_settings.push_back(fmt::format("spawn {}{} max={} every={} count={}", kind, least,
                                       Range(1, 6), Range(1, 4), Range(1, 2)));
    }
    m_settings.push_back(fmt::format("TimeBomb_FirstCount {}", Range(3, 15)));
    m_settings.push_back(fmt::format("S_Tree_SettingType {}", Pick(kTreeSettings)));
    m_settings.push_back(fmt::format("Mystery_SettingType {}", Pick(kMysterySettings)));
  }

  // Writes the rows of cells, then settings and goals a line each, and the drops last. A cell
  // joins its piece and layers with "+", as in ".+jam+ice2".
  std::string Write() const {
    std::string sketch;
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        const Cell& cell = m_cells[x + kSize * y];
        Texts parts = cell.layers;
        if (!cell.piece.empty()) parts.insert(parts.begin(), cell.piece);
        sketch += fmt::format("{}{}", fmt::join(parts, "+"), x + 1 < kSize ? " " : "\n");
      }
    }
    for (const std::string& line : m_settings) sketch += line + '\n';
    for (const std::string& line : m_goals) sketch += line + '\n';
    // Empty when ChooseDrops set no arrows, and then the sketch has no drops section.
    if (m_drops.empty()) return sketch;
    sketch += "drops\n";
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        sketch += m_drops[x + kSize * y] + (x + 1 < kSize ? " " : "\n");
      }
    }
    return sketch;
  }

  static constexpr std::string_view kColorNames[] = {"Red",  "Yellow", "Green",
                                                     "Blue", "Purple", "Orange"};

  Random m_random;
  std::array<Cell, MatchDefine::CellCount> m_cells;
  std::string m_colors;
  bool m_hasFood = false;
  // False whenever m_drops is filled; PlaceExits reads it to choose the row.
  bool m_isFallingDown = true;
  std::vector<int> m_foods;
  // m_goals holds candidates until ChooseGoals replaces them with the chosen lines.
  Texts m_goals, m_spawnedGoals, m_settings, m_drops;
  bool m_hasBears = false;
};

}  // namespace

std::string RandomSketch(uint64_t seed) {
  return SketchBuilder(seed).Build();
}
