/*
 * Parses a stage's JSON and checks it before handing it over, and writes a stage back as text by
 * way of VisitStageFields, where the overloads of FormatValue choose the layout by the value's
 * type.
 */
#include "game/data/stage_text.h"

#include <fmt/core.h>

#include "engine/io/fields.h"
#include "game/data/stage.h"
#include "game/data/stage_check.h"
#include "game/data/stage_fields.h"

namespace {

std::string FormatRows(const auto& list, size_t rowLength) {
  if (list.empty()) return "[]";
  std::string text = "[";
  for (size_t i = 0; i < list.size(); ++i) {
    if (i > 0) text += ',';
    // With a rowLength of 9, entries 0, 9 and 18 each open a new line; a rowLength of 1 gives each
    // entry its own.
    text += i % rowLength == 0 ? "\n    " : " ";
    text += ToJson(list[i]);
  }
  return text + "\n  ]";
}

std::string FormatValue(const auto& value) {
  return ToJson(value);
}

template <class T>
std::string FormatValue(const Stage::Cells<T>& cells) {
  return FormatRows(cells, Record<T> ? 1 : MatchDefine::MaxX);
}

std::string FormatValue(const std::vector<std::vector<DROP_DIR>>& cells) {
  return FormatRows(cells, MatchDefine::MaxX);
}

std::string FormatValue(const std::vector<MissionInfo>& missions) {
  return FormatRows(missions, 1);
}

bool NeedsGravity(std::string_view key) {
  return key == "DropDirs" || key.ends_with("SpawnLineY");
}

}  // namespace

Stage ParseStage(std::string_view text, const std::string& name) {
  Stage stage = FromJson<Stage>(text, name);
  CheckStage(stage, name);
  return stage;
}

std::string FormatStage(const Stage& stage) {
  std::string text;
  VisitStageFields(stage, [&](std::string_view key, const auto& value) {
    // Whatever such a stage holds in these fields is left out of the text.
    const bool isUnused = !stage.isUseGravity && NeedsGravity(key);
    text += text.empty() ? "{\n" : ",\n";
    text += fmt::format("  \"{}\": {}", key, isUnused ? "null" : FormatValue(value));
  });
  return text + "\n}\n";
}
