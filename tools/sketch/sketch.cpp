/*
 * Turns sketch text into a checked Stage. Lines pass one at a time through a reader that fills a
 * single Stage, trying the `drops` marker first, then a setting, then a grid row. Finish comes
 * after the last line, since the links and the fallback mission depend on the whole sketch.
 */
#include "sketch/sketch.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/io/data_error.h"
#include "game/data/stage_check.h"
#include "sketch/links.h"
#include "sketch/settings.h"

namespace {

constexpr std::string_view kDefaultSettings[] = {"moves 30", "colors RYGBPO",
                                                 "stars 1000 2000 3000", "spawn default"};
constexpr int kEndlessGoal = 999;
constexpr std::string_view kDropArrows =
    "v^><!";  // By DROP_DIR, which names the side they come from.

// A word may hold several arrows: "v<" gives directions 0 and 3, their places in kDropArrows.
std::vector<DROP_DIR> ParseDropDirs(std::string_view word) {
  std::vector<DROP_DIR> dirs;
  for (const char arrow : word) {
    const size_t dir = kDropArrows.find(arrow);
    if (dir == kDropArrows.npos) Expected("arrows out of v^<>!", word);
    dirs.push_back(static_cast<DROP_DIR>(dir));
  }
  return dirs;
}

class SketchReader {
 public:
  SketchReader() {
    for (int cell = 0; cell < MatchDefine::CellCount; ++cell) SetCell(cell, "_");
    // Defaults are read as ordinary lines ahead of the text; none starts with "mission", so the
    // flag stays false.
    for (const std::string_view line : kDefaultSettings) ReadLine(line);
  }

  void ReadLine(std::string_view text) {
    const Words line = SplitAtSpaces(text.substr(0, text.find('#')));
    // A blank or comment-only line does not advance m_row, so an empty row needs at least one "_".
    if (line.empty()) return;
    m_hasMissionLine |= line.front().starts_with("mission");
    if (line == Words{"drops"}) {
      BeginDrops();
    } else if (!ApplySetting(m_stage, line)) {
      ReadRow(line);
    }
  }

  Stage Finish() {
    LinkSteles(m_stage);
    LinkBelts(m_stage);
    if (!m_hasMissionLine) AddEndlessMission();
    return m_stage;
  }

 private:
  // Restarting m_row gives the second grid its own nine rows. Nothing clears m_isInDrops, so later
  // rows never return to the picture.
  void BeginDrops() {
    m_stage.CreateGravity();
    m_stage.isUseGravity = true;
    m_isInDrops = true;
    m_row = 0;
  }

  void ReadRow(const Words& row) {
    if (m_row == MatchDefine::MaxY) Expected("a setting, after nine rows", row.front());
    if (row.size() > MatchDefine::MaxX) throw DataError("more than nine cells");
    // Row 2 starts at cell 18; a short row leaves its remaining cells as they were.
    int cell = m_row++ * MatchDefine::MaxX;
    for (const std::string_view word : row) {
      if (m_isInDrops) {
        m_stage.DropDirs.resize(MatchDefine::CellCount);  // A setting may have replaced them.
        m_stage.DropDirs[cell++] = ParseDropDirs(word);
      } else {
        SetCell(cell++, word);
      }
    }
  }

  void SetCell(int index, std::string_view token) {
    SketchCell cell = ParseCellToken(token);
    m_stage.items[index] = cell.item;
    m_stage.colors[index] = cell.color;
    m_stage.panels[index].listinfo = std::move(cell.layers);
  }

  void AddEndlessMission() {
    const auto& appears = m_stage.appearColor;
    const ColorType color =
        ColorAt(static_cast<int>(std::ranges::find(appears, true) - appears.begin()));
    m_stage.missionInfo.push_back({MissionType::OrderN, ColorMissionKind(color), kEndlessGoal});
    m_stage.isOrderNMission = true;
  }

  Stage m_stage;
  int m_row = 0;
  bool m_isInDrops = false;
  bool m_hasMissionLine = false;
};

}  // namespace

Stage SketchStage(std::string_view text, const std::string& name) {
  SketchReader reader;
  // Split keeps empty lines, so i + 1 matches the line number in the text.
  const Words lines = Split(text, '\n');
  for (size_t i = 0; i < lines.size(); ++i) {
    try {
      reader.ReadLine(lines[i]);
    } catch (const DataError& error) {
      throw DataError(fmt::format("{}: line {}: {}", name, i + 1, error.what()));
    }
  }
  Stage stage = reader.Finish();
  CheckStage(stage, name);
  return stage;
}
