/*
 * Reads nine-by-nine grids and one-line stage plans from text and combines them into stages.
 * ReadDraftBook gathers the files, and Read sorts their lines into shapes, themes, drops and
 * plans. Draft then lays a plan's theme over its shape, adds its settings and drops as sketch text
 * and has SketchStage parse that. Grid names are looked up only while drafting, so a plan may
 * stand before the grids it names. Errors travel as DataError and gain their file and line on the
 * way out.
 */
#include "drafting/draft_book.h"

#include <algorithm>
#include <optional>

#include <fmt/core.h>

#include "engine/io/data_error.h"
#include "engine/io/files.h"
#include "sketch/sketch.h"
#include "sketch/words.h"

namespace {

constexpr int kSide = MatchDefine::MaxX;
constexpr std::string_view kHole = "_";
constexpr std::string_view kRandomPiece = ".";

// Stages 1-30 and those that bring something in.
constexpr std::pair<int, int> kHandMade[] = {
    {1, 30},    {32, 32},   {36, 36},   {40, 40},   {44, 46},   {48, 48},   {50, 50},
    {52, 52},   {55, 56},   {58, 58},   {60, 62},   {64, 64},   {68, 68},   {72, 72},
    {76, 76},   {80, 80},   {84, 86},   {88, 88},   {92, 92},   {96, 96},   {100, 100},
    {105, 105}, {110, 110}, {115, 118}, {120, 120}, {125, 125}, {130, 130}, {135, 135},
    {140, 140}, {145, 145}, {150, 150}, {160, 160}, {180, 180}, {205, 205},
};

// In a shape "." is a hole and "#" a cell, whereas in a theme "." leaves a random piece.
bool IsShapeToken(std::string_view token) {
  return token == "#" || token == ".";
}

bool IsArrow(char letter) {
  return std::string_view("<>^v").find(letter) != std::string_view::npos;
}

// At least one digit must follow the letter: "i1" and "o12" are warps, "i" is not.
bool IsWarpToken(std::string_view token) {
  return token.size() > 1 && (token[0] == 'i' || token[0] == 'o') &&
         std::ranges::all_of(token.substr(1), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsBeltToken(std::string_view token) {
  return (token.size() == 1 || token == std::string{token[0], '!'}) && IsArrow(token[0]) &&
         token != "^s";
}

bool IsThemeToken(std::string_view token) {
  constexpr std::string_view kPlain[] = {".", "a", "b", "c", "e", "d", "^s", "_"};
  return std::ranges::find(kPlain, token) != std::end(kPlain) || IsBeltToken(token) ||
         IsWarpToken(token);
}

// A token may hold several arrows, as in "v<".
bool IsDropsToken(std::string_view token) {
  return !token.empty() &&
         std::ranges::all_of(token, [](char c) { return IsArrow(c) || c == '!'; });
}

// The sketch's word for a theme's token that is neither an ingredient nor nothing.
std::string FixtureWord(std::string_view token) {
  if (token == "e") return ".+exit";
  if (token == "d") return ".+den";
  // A bare "^" in a theme is a belt, so the sketch's own "^" needs this other spelling.
  if (token == "^s") return "^";
  if (token == "_") return std::string(kHole);
  if (IsWarpToken(token)) {
    return fmt::format(".+{}{}", token[0] == 'i' ? "in" : "out", token.substr(1));
  }
  // Only belts are left here, mark and all: "<!" becomes ".+belt<!".
  return fmt::format(".+belt{}", token);
}

// Each image string holds, at an arrow's place in kArrows, what that arrow becomes. Under Turn "<"
// is at 0 and gives "^", and "^" is at 2 and gives ">". Flip::None has no entry and returns the
// arrow as it is. The arrow must be one of the four.
char FlippedArrow(char arrow, Flip flip) {
  constexpr std::string_view kArrows = "<>^v";
  constexpr std::pair<Flip, std::string_view> kImages[] = {
      {Flip::X, "><^v"}, {Flip::Y, "<>v^"}, {Flip::XY, "><v^"}, {Flip::Turn, "^v><"}};
  for (const auto& [kind, images] : kImages) {
    if (kind == flip) return images[kArrows.find(arrow)];
  }
  return arrow;
}

// Only belts have a direction to change; a "!" after the arrow stays.
std::string FlippedToken(const std::string& token, Flip flip) {
  if (!IsBeltToken(token)) return token;
  return FlippedArrow(token[0], flip) + token.substr(1);
}

// Turning a quarter clockwise takes the cell at x,y to 8-y,x.
int SourceCell(int x, int y, Flip flip) {
  // The result is the cell to read from, the reverse of the move. For Turn, 8,0 reads 0 + 9 * (8 -
  // 8) = 0: the old top left corner is now the top right one.
  const int last = kSide - 1;
  switch (flip) {
    case Flip::None: return x + kSide * y;
    case Flip::X: return last - x + kSide * y;
    case Flip::Y: return x + kSide * (last - y);
    case Flip::XY: return last - x + kSide * (last - y);
    case Flip::Turn: return y + kSide * (last - x);
  }
  return 0;
}

DraftGrid Flipped(const DraftGrid& grid, Flip flip) {
  DraftGrid flipped;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      flipped[x + kSide * y] = FlippedToken(grid[SourceCell(x, y, flip)], flip);
    }
  }
  return flipped;
}

// A cake's or a jewel tree's word, by its top left quarter: the word of the quarter `letter`.
std::optional<std::string> QuarterWord(const std::string& word, char letter) {
  for (const std::string_view big : {"cakeA", "jewelA"}) {
    if (!word.starts_with(big)) continue;
    std::string quarter = word;
    // The letter ends the prefix and what follows it is kept, so "cakeA2" with 'C' gives "cakeC2".
    quarter[big.size() - 1] = letter;
    return quarter;
  }
  return std::nullopt;
}

// The cells of a cake's ingredient, taken in reading order, are its top left quarters; each
// claims the three cells to its right and below, which must be of the same ingredient.
void JoinQuarters(DraftGrid& cells) {
  // Right, below, and below right, as steps in reading order.
  constexpr std::pair<int, char> kOthers[] = {{1, 'B'}, {kSide, 'C'}, {kSide + 1, 'D'}};
  std::array<bool, MatchDefine::CellCount> isClaimed{};
  for (int cell = 0; cell < MatchDefine::CellCount; ++cell) {
    // Claimed quarters are passed over, so blocks may touch: in a field four wide and two high
    // from cell 0, cell 0 claims 1, 9 and 10, and cell 2 claims 3, 11 and 12.
    if (isClaimed[cell] || !QuarterWord(cells[cell], 'A')) continue;
    const std::string word = cells[cell];
    for (const auto& [offset, letter] : kOthers) {
      const int other = cell + offset;
      // The column test stops a block at the right edge from running on into the next row, where
      // cell 8 would take cell 9. The count test must come before the cell is read, as the bottom
      // row has nothing below it.
      const bool fits = cell % kSide < kSide - 1 && other < MatchDefine::CellCount &&
                        cells[other] == word && !isClaimed[other];
      if (!fits) {
        throw DataError(fmt::format("{} on cell {},{} is not the top left of a 2x2 block of it",
                                    word, cell % kSide, cell / kSide));
      }
      cells[other] = *QuarterWord(word, letter);
      isClaimed[other] = true;
    }
  }
}

std::string GridRows(const DraftGrid& grid) {
  std::string rows;
  for (int cell = 0; cell < MatchDefine::CellCount; ++cell) {
    rows.append(grid[cell]).append(cell % kSide == kSide - 1 ? "\n" : " ");
  }
  return rows;
}

}  // namespace

// Ties a header's word to the map that takes its grids and to the test of its tokens, so that Read
// treats the three kinds alike.
struct DraftBook::GridKind {
  std::string_view word;
  std::map<std::string, DraftGrid> DraftBook::*grids;
  bool (*isToken)(std::string_view);
};

void DraftBook::Read(std::string_view text, const std::string& file) {
  const GridKind kKinds[] = {{"shape", &DraftBook::m_shapes, IsShapeToken},
                             {"theme", &DraftBook::m_themes, IsThemeToken},
                             {"drops", &DraftBook::m_drops, IsDropsToken}};
  const GridKind* kind = nullptr;
  std::string name;
  DraftGrid* grid = nullptr;
  // Counts the rows read of the open grid; kSide means that none is open. A header sets it to 0,
  // and kind and grid are used for rows only while it is below kSide.
  int row = kSide;
  const Words lines = Split(text, '\n');
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string place = fmt::format("{}:{}", file, i + 1);
    try {
      const Words words = SplitAtSpaces(lines[i]);
      // Rows are tried before comments are cut off, because "#" is also a shape's token and
      // cutting there would destroy the row.
      const bool isRow = row < kSide && words.size() >= kSide &&
                         std::all_of(words.begin(), words.begin() + kSide, kind->isToken);
      if (isRow) {
        if (words.size() > kSide && !words[kSide].starts_with('#')) {
          throw DataError("more than nine tokens in a row");
        }
        std::copy(words.begin(), words.begin() + kSide, grid->begin() + kSide * row++);
        continue;
      }
      // Blank lines and comments may stand between the rows of a grid, as they are skipped before
      // the check for a missing row.
      const Words line = SplitAtSpaces(lines[i].substr(0, lines[i].find('#')));
      if (line.empty()) continue;
      if (row < kSide) {
        throw DataError(fmt::format("expected row {} of {} {}: nine tokens of that kind", row + 1,
                                    kind->word, name));
      }
      // A first word that names no kind of grid makes the line a plan.
      kind = std::ranges::find(kKinds, line.front(), &GridKind::word);
      if (kind == std::end(kKinds)) {
        kind = nullptr;
        ReadPlan(lines[i], place);
        continue;
      }
      if (line.size() != 2) throw DataError(fmt::format("expected \"{} NAME\"", kind->word));
      auto& grids = this->*(kind->grids);
      name = line[1];
      if (grids.contains(name)) {
        throw DataError(fmt::format("there is already a {} named {}", kind->word, name));
      }
      // The pointer stays good while the rows come in, since a map does not move its entries.
      grid = &grids[name];
      row = 0;
    } catch (const DataError& error) {
      throw DataError(fmt::format("{}: {}", place, error.what()));
    }
  }
  // The count is local to one call, so a grid cannot go on in the next file.
  if (row < kSide) {
    throw DataError(
        fmt::format("{}: the {} ends after {} of its nine rows", file, kind->word, row));
  }
}

void DraftBook::ReadPlan(std::string_view line, const std::string& place) {
  PlanLine plan = ParsePlanLine(line);
  // Kept for later messages: a second plan for the same stage names this place, and so does a
  // failure in Draft.
  plan.place = place;
  if (IsHandMadeStage(plan.number)) {
    throw DataError(fmt::format("stage {} is made by hand, not drafted", plan.number));
  }
  const auto other = std::ranges::find(m_plans, plan.number, &PlanLine::number);
  if (other != m_plans.end()) {
    throw DataError(fmt::format("stage {} is planned already, at {}", plan.number, other->place));
  }
  m_plans.push_back(std::move(plan));
}

// Returns a reference into the book, which must outlive it. An unknown name throws, so callers
// need no check.
const DraftGrid& DraftBook::Find(const std::map<std::string, DraftGrid>& grids,
                                 std::string_view kind, const std::string& name) const {
  const auto grid = grids.find(name);
  if (grid == grids.end()) throw DataError(fmt::format("there is no {} named {}", kind, name));
  return grid->second;
}

std::string DraftBook::Sketch(const PlanLine& plan) const {
  const DraftGrid& shape = Find(m_shapes, "shape", plan.shape);
  DraftGrid theme;
  // A plan without a theme gets random pieces on all the cells of its shape.
  theme.fill(".");
  // The flip turns the theme alone; the shape stays as written.
  if (!plan.theme.empty()) theme = Flipped(Find(m_themes, "theme", plan.theme), plan.flip);

  DraftGrid cells;
  for (int cell = 0; cell < MatchDefine::CellCount; ++cell) {
    const std::string& token = theme[cell];
    const bool isHole = shape[cell] == ".";
    const bool isIngredient =
        token.size() == 1 && std::string_view("abc").find(token[0]) != std::string_view::npos;
    // Comes before the test for holes, so the plan must give an ingredient even if all of its
    // cells fall on holes.
    if (isIngredient && !plan.ingredients.contains(token[0])) {
      throw DataError(
          fmt::format("theme {} has {} but the plan gives no {}=", plan.theme, token, token));
    }
    // An ingredient on a hole is dropped, so one theme can suit several shapes, but a fixture
    // there is an error.
    if (isHole && token != "." && token != kHole && !isIngredient) {
      throw DataError(fmt::format("theme {} puts \"{}\" on cell {},{}, a hole of shape {}",
                                  plan.theme, token, cell % kSide, cell / kSide, plan.shape));
    }
    if (isHole) {
      cells[cell] = kHole;
    } else if (token == ".") {
      cells[cell] = kRandomPiece;
    } else {
      // A theme's "_" comes through FixtureWord and cuts a hole where the shape has a cell.
      cells[cell] = isIngredient ? plan.ingredients.at(token[0]) : FixtureWord(token);
    }
  }

  // Runs on the combined cells, so a hole of the shape that cuts into a 2x2 block is reported as a
  // broken block.
  JoinQuarters(cells);
  std::string sketch = GridRows(cells);
  for (const std::string& setting : plan.settings) sketch.append(setting).append("\n");
  // The drops are not flipped with the theme.
  if (!plan.drops.empty()) sketch += "drops\n" + GridRows(Find(m_drops, "drops", plan.drops));
  return sketch;
}

// Errors of the lookup, the overlay and the sketch parser alike get the plan's place and stage
// number here.
Stage DraftBook::Draft(const PlanLine& plan) const {
  try {
    return SketchStage(Sketch(plan), "the sketch");
  } catch (const DataError& error) {
    throw DataError(fmt::format("{}: stage {}: {}", plan.place, plan.number, error.what()));
  }
}

DraftBook ReadDraftBook(const std::filesystem::path& folder) {
  DraftBook book;
  for (const char* kind : {"shapes", "themes", "drops", "plans"}) {
    const std::filesystem::path kindFolder = folder / kind;
    // Each of the four folders may be absent. They only group the files: Read goes by the words in
    // a file, not by its folder.
    if (!std::filesystem::is_directory(kindFolder)) continue;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(kindFolder)) {
      if (entry.path().extension() == ".txt") files.push_back(entry.path());
    }
    // A directory lists its files in no fixed order; sorting keeps the order of the plans, and
    // which of two duplicates is reported, the same everywhere.
    std::ranges::sort(files);
    for (const auto& file : files) {
      const auto text = ReadFile(file.string());
      if (!text) throw DataError("cannot read " + file.string());
      book.Read(*text, file.string());
    }
  }
  return book;
}

// Both ends of a range count: 44 to 46 are made by hand, 47 is not.
bool IsHandMadeStage(int number) {
  return std::ranges::any_of(kHandMade, [number](const std::pair<int, int>& range) {
    return number >= range.first && number <= range.second;
  });
}
