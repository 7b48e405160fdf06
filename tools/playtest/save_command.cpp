/*
 * Loads a stage, writes it in the form that the path's ending asks for, and prints a line of JSON
 * that names both. A ".sketch" path needs a stage drawn from a sketch; otherwise the command
 * refuses before it writes anything.
 */
#include "playtest/save_command.h"

#include "engine/io/fields.h"
#include "engine/io/files.h"
#include "engine/io/resources.h"
#include "game/data/stage_text.h"
#include "playtest/stage_argument.h"

namespace {

struct SaveReport {
  void Describe(Fields& field) {
    field("stage", stage);
    field("file", file);
  }

  std::string stage;
  std::string file;
};

}  // namespace

ExitStatus SaveCommand::Run(const CommonOptions& common) const {
  Resources content(common.contentFolder);
  const NamedStage saved = LoadNamedStage(content, stage);
  if (!path.ends_with(".sketch")) {
    WriteFile(path, FormatStage(saved.record));
  } else if (!saved.sketch.empty()) {
    WriteFile(path, saved.sketch);
  } else {
    throw Refusal(saved.Name() + " was drawn from no sketch");
  }
  PrintResult(ToJson(SaveReport{saved.Name(), path}));
  return ExitStatus::Sound;
}
