/*
 * Opens and writes the edited stage, and lays changed settings over the two scenes that the editor
 * mode uses. PrepareEditorMode notes the packed data folder in an object shared through Resources,
 * and each later WriteEditedStage reads it from there. Files added to Resources carry both the
 * repacked stage and the changed scenes.
 */
#include "game/editor/stage_file.h"

#include <fmt/core.h>

#include "engine/io/files.h"
#include "engine/io/packed_text.h"
#include "engine/io/resources.h"
#include "game/data/data_manager.h"
#include "game/data/stage_text.h"
#include "game/editor/editor_grid.h"

namespace {

// Where a written stage is repacked besides memory.
struct PackedFolder {
  explicit PackedFolder(Resources&) {}
  std::string path;
};

// A scene that is another with some settings changed.
void OverrideScene(Resources& resources, const std::string& scene, const std::string& settings) {
  const std::string path = "Scenes/" + scene + ".json";
  const auto original = resources.Read(path);
  if (!original) throw DataError("there is no scene " + path);
  const std::string base = "Editing" + scene;
  resources.AddFile("Scenes/" + base + ".json", *original);
  // The original has to be read and stored under its new name before this takes its path, or the
  // scene would extend itself. "Threematch" thus extends "Scenes/EditingThreematch". `settings` is
  // JSON members without the outer braces.
  resources.AddFile(path, fmt::format(R"({{"extends": "Scenes/{}", {}}})", base, settings));
}

}  // namespace

Stage OpenStageForEditing(Resources& resources, int stage) {
  // Only an empty result leads to a new record. A DataError passes through, so a refused stage is
  // not replaced by a blank one.
  if (auto loaded = DataManager::LoadStage(resources, stage)) return std::move(*loaded);
  return NewStageRecord();
}

void WriteEditedStage(Resources& resources, int stage, int set, const Stage& record) {
  const std::string text = FormatStage(record);
  const std::string path = DataManager::StagePath(stage, set);
  // Called only for its check: it throws on text the game would refuse, and must run before
  // SaveStage touches the file.
  ParseStage(text, path);
  DataManager::SaveStage(stage, record, set);
  if (set != 0) return;  // The build packs only the first set.
  const std::string name = "Data/Stage/" + std::to_string(stage);
  const std::string packed = PackText(name, text, ArchivePassword(resources));
  // The folder is written before memory, so if that write throws, the packed text in memory stays
  // as it was.
  if (const std::string& folder = resources.Shared<PackedFolder>().path; !folder.empty()) {
    WriteFile(folder + "/" + PackedTextPath(name), packed);
  }
  resources.AddFile(PackedTextPath(name), packed);
}

void PrepareEditorMode(Resources& resources, int stage, const std::string& packedFolder) {
  resources.Shared<PackedFolder>().path = packedFolder;
  // Both scenes get the same stage number, so the game opens on the stage being edited. Doubled
  // braces are fmt's way to write a literal one.
  OverrideScene(resources, "Threematch",
                fmt::format(R"("GameManager": {{"isPlayFromEditor": true}},
                    "children": [{{"name": "Stage", "children": [
                      {{"name": "Match", "MatchManager": {{"m_StageIndex": {}}}}}]}}])",
                            stage));
  OverrideScene(resources, kEditorScene,
                fmt::format(R"("children": [{{"name": "Canvas", "children": [
                      {{"name": "Editor", "EditorManager": {{"m_Stage": {}}}}}]}}])",
                            stage));
}
