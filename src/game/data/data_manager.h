// Loads stages and weight tables from the packed resources, and writes the plain files that the
// build packs them from. A load gives null for a missing resource and throws a DataError for a
// refused one; a save replaces its file whole, or throws a DataError.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/data/stage.h"

class Resources;

namespace DataManager {

// Relative to the working directory. Each set of stages has a folder in it: set 0 is "A".
constexpr std::string_view Path_Stage = "Assets/Data/Stage/";

std::string StagePath(int stage, int set);

std::unique_ptr<Stage> LoadStage(Resources& resources, int stage);
// A plain stage file.
std::unique_ptr<Stage> LoadStageFile(const std::string& path);
// Does not check the stage: unfinished work may be saved.
void SaveStage(int stage, const Stage& csd, int set);
// The same, to a plain stage file anywhere.
void SaveStageFile(const std::string& path, const Stage& csd);

// The tables come with their totals worked out.
std::unique_ptr<MysteryData> LoadMysteryData(Resources& resources);
// Logs any failure and gives null.
std::unique_ptr<S_TreeData> LoadSTreeData(Resources& resources);
void SaveMysteryData(const MysteryData& info, int set);
void SaveSTreeData(const S_TreeData& info, int set);

}  // namespace DataManager
