/*
 * Plays sketched stages through the pointer and compares the live board with a picture of tokens.
 * Shows has TokenAt turn each pictured cell back into its sketch token, and Fits compares the two;
 * other tests can give FitsPicture their own pair of functions.
 */
#include "support/stage_test.h"

#include <sstream>

#include "game/panels/conveyer_belt_panel.h"
#include "sketch/sketch.h"

namespace {

bool Fits(const std::string& token, const std::string& wanted) {
  if (wanted == "%" || wanted == token) return true;
  // The wanted "." stands for the colour letter alone and the rest must match: ".|" fits "R|" but
  // not "R", and "." does not fit "rainbow", whose first letter is a small one.
  const bool isColored = std::string_view("RYGBPO").find(token[0]) != std::string_view::npos;
  return wanted[0] == '.' && isColored && wanted.substr(1) == token.substr(1);
}

}  // namespace

void StageTest::Play(std::string_view sketch) {
  StartStage(SketchStage(sketch));
  Settle();
}

void StageTest::Swap(Vec2i from, Vec2i to) {
  DragCell(from, to);
  Settle();
}

std::string StageTest::TokenAt(int x, int y) {
  const Board& cell = Cell(x, y);
  std::vector<PanelData> layers;
  for (const Panel* panel : cell.m_listPanel) {
    layers.push_back({panel->m_PanelType, panel->Defence, panel->Value});
  }
  if (!cell.m_item) return CellToken(ItemType::None, ColorType::None, layers);
  return CellToken(cell.m_item->m_ItemType, cell.m_item->m_Color, layers);
}

testing::AssertionResult StageTest::FitsPicture(
    std::string_view picture, std::string_view heading,
    const std::function<std::string(int x, int y)>& shownAt,
    const std::function<bool(const std::string& shown, const std::string& wanted)>& fits) {
  std::istringstream rows{std::string(picture)};
  std::string board;
  bool isSame = true;
  int y = 0;
  // Skipping white space first lets a picture be indented and hold blank lines without shifting y.
  for (std::string row; std::getline(rows >> std::ws, row); ++y) {
    std::istringstream words(row);
    board += '\n';
    int x = 0;
    for (std::string wanted; words >> wanted; ++x) {
      const std::string shown = shownAt(x, y);
      isSame = isSame && fits(shown, wanted);
      board += shown + '\t';
    }
  }
  return testing::AssertionResult(isSame) << heading << board;
}

testing::AssertionResult StageTest::Shows(std::string_view picture) {
  return FitsPicture(picture, "the board shows", TokenAt, Fits);
}

// Sets up all belts before the first one moves, and stops them only when the last has reported
// back. The callbacks write to a local counter, so the wait must end before this returns.
void StageTest::TurnBelts() {
  const auto& belts = Board::ListConveyerBeltPanel;
  for (ConveyerBeltPanel* belt : belts) belt->ConveyerBeltInItSetting();
  int done = 0;
  for (ConveyerBeltPanel* belt : belts) belt->ConveyerBeltMove([&done] { ++done; });
  StepUntil([&] { return done == std::ssize(belts); });
  for (ConveyerBeltPanel* belt : belts) belt->ConveyerBeltStop();
}
