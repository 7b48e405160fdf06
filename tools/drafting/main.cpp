// Turns a sketch (sketch.h) into a stage's file, as the editor would save it. From then on the
// stage file is the stage, and the sketch can go.

#include <fmt/core.h>

#include "engine/io/data_error.h"
#include "engine/io/files.h"
#include "game/data/data_manager.h"
#include "sketch/sketch.h"
#include "sketch/words.h"

namespace {

constexpr int kGameSet = 0;

void Draft(const std::string& path, int number) {
  const auto text = ReadFile(path);
  if (!text) throw DataError("there is no file " + path);
  if (number < 1) throw DataError("stages are numbered from 1");
  DataManager::SaveStage(number, SketchStage(*text, path), kGameSet);
  fmt::print("{}\n", DataManager::StagePath(number, kGameSet));
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc != 3) throw DataError("usage, in the project's folder: draft SKETCH STAGE_NUMBER");
  Draft(argv[1], ParseNumber(argv[2]));
} catch (const DataError& error) {
  fmt::print(stderr, "error: {}\n", error.what());
  return EXIT_FAILURE;
}
