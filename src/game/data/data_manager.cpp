/*
 * Moves stages and weight tables between text and objects. Loading reads packed text by resource
 * name and parses it, and tables then get their totals. Saving formats the object and writes it to
 * a plain file, in a folder chosen by set or, for a stage, at a path the caller gives.
 */
#include "game/data/data_manager.h"

#include <fmt/core.h>

#include "engine/io/fields.h"
#include "engine/io/files.h"
#include "engine/io/packed_text.h"
#include "game/data/stage_text.h"
#include "game/util/debug.h"

namespace DataManager {
namespace {

constexpr char kMysteryTable[] = "Item/MysteryData";
constexpr char kTreeTable[] = "Item/S_TreeData";
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

std::string ResourceName(const std::string& name) {
  return "Data/Stage/" + name;
}

std::string FilePath(const std::string& name, int set) {
  // Stage 12 of set 1 becomes "Assets/Data/Stage/B/12.txt". The set is not checked here, and only
  // 0 to 25 give a capital letter.
  return fmt::format("{}{}/{}.txt", Path_Stage, static_cast<char>('A' + set), name);
}

void SaveToFile(const std::string& path, const std::string& text) {
  WriteFile(path, kByteOrderMark + text);
}

template <class Table>
std::unique_ptr<Table> LoadTable(Resources& resources, const std::string& name) {
  const auto text = ReadPackedText(resources, ResourceName(name));
  if (!text) return nullptr;
  auto table = std::make_unique<Table>(FromJson<Table>(*text, ResourceName(name)));
  table->InitTotal();
  return table;
}

}  // namespace

std::string StagePath(int stage, int set) {
  return FilePath(std::to_string(stage), set);
}

std::unique_ptr<Stage> LoadStage(Resources& resources, int stage) {
  const std::string name = ResourceName(std::to_string(stage));
  const auto text = ReadPackedText(resources, name);
  // Null stands only for absent text; an error from parsing passes on to the caller.
  return text ? std::make_unique<Stage>(ParseStage(*text, name)) : nullptr;
}

std::unique_ptr<Stage> LoadStageFile(const std::string& path) {
  const auto text = ReadFile(path);
  return text ? std::make_unique<Stage>(ParseStage(*text, path)) : nullptr;
}

void SaveStage(int stage, const Stage& csd, int set) {
  SaveStageFile(StagePath(stage, set), csd);
}

void SaveStageFile(const std::string& path, const Stage& csd) {
  SaveToFile(path, FormatStage(csd));
}

std::unique_ptr<MysteryData> LoadMysteryData(Resources& resources) {
  return LoadTable<MysteryData>(resources, kMysteryTable);
}

std::unique_ptr<S_TreeData> LoadSTreeData(Resources& resources) {
  // A missing table and a refused one both end in null. The refused one has its exception logged
  // first, and both then reach the message below. Exceptions other than DataError still pass
  // through.
  try {
    if (auto table = LoadTable<S_TreeData>(resources, kTreeTable)) return table;
  } catch (const DataError& error) {
    Util::Debug::LogException(error);
  }
  Util::Debug::LogError("S_TreeData.txt not exist");
  return nullptr;
}

void SaveMysteryData(const MysteryData& info, int set) {
  // The table's name contains a folder, so set 0 is written to
  // "Assets/Data/Stage/A/Item/MysteryData.txt".
  SaveToFile(FilePath(kMysteryTable, set), ToJson(info));
}

void SaveSTreeData(const S_TreeData& info, int set) {
  SaveToFile(FilePath(kTreeTable, set), ToJson(info));
}

}  // namespace DataManager
