// Turns sketches (sketch.h) into stage files, as the editor would save them. From then on the
// stage file is the stage, and the sketch can go.
//
//   draft SKETCH N            one sketch, as stage N
//   draft --plans [N|N-M]     the plan lines of the drafting book (draft_book.h), all or some
//
// Run it in the project's folder. Every plan line is drafted, to check the whole book, but only
// the chosen stages are written.

#include <algorithm>
#include <limits>

#include <fmt/core.h>

#include "drafting/draft_book.h"
#include "engine/io/data_error.h"
#include "engine/io/files.h"
#include "game/data/data_manager.h"
#include "sketch/sketch.h"
#include "sketch/words.h"

namespace {

constexpr int kGameSet = 0;
constexpr std::string_view kBookFolder = "tools/drafting";
constexpr std::string_view kUsage =
    "usage, in the project's folder: draft SKETCH STAGE_NUMBER, or draft --plans [N or N-M]";

void Save(int number, const Stage& stage) {
  DataManager::SaveStage(number, stage, kGameSet);
  fmt::print("{}\n", DataManager::StagePath(number, kGameSet));
}

void DraftSketch(const std::string& path, int number) {
  const auto text = ReadFile(path);
  if (!text) throw DataError("there is no file " + path);
  if (number < 1) throw DataError("stages are numbered from 1");
  Save(number, SketchStage(*text, path));
}

std::pair<int, int> ParseRange(std::string_view text) {
  const Words ends = Split(text, '-');
  if (ends.size() > 2) Expected("N or N-M", text);
  return {ParseNumber(ends.front()), ParseNumber(ends.back())};
}

void DraftPlans(std::pair<int, int> range) {
  const DraftBook book = ReadDraftBook(std::string(kBookFolder));
  std::vector<std::pair<int, Stage>> chosen;
  for (const PlanLine& plan : book.Plans()) {
    Stage stage = book.Draft(plan);
    if (plan.number >= range.first && plan.number <= range.second) {
      chosen.emplace_back(plan.number, std::move(stage));
    }
  }
  if (chosen.empty()) {
    throw DataError(fmt::format("no plan line for stages {}-{}", range.first, range.second));
  }
  std::ranges::sort(chosen, {}, &std::pair<int, Stage>::first);
  for (const auto& [number, stage] : chosen) Save(number, stage);
}

}  // namespace

int main(int argc, char** argv) try {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  if (args.size() == 2 && args[0] == "--plans") {
    DraftPlans(ParseRange(args[1]));
  } else if (args.size() == 1 && args[0] == "--plans") {
    DraftPlans({1, std::numeric_limits<int>::max()});
  } else if (args.size() == 2 && !args[0].starts_with("--")) {
    DraftSketch(std::string(args[0]), ParseNumber(args[1]));
  } else {
    throw DataError(std::string(kUsage));
  }
} catch (const DataError& error) {
  fmt::print(stderr, "error: {}\n", error.what());
  return EXIT_FAILURE;
}
