/*
 * Checks the options, then takes one picture after another and prints a report for each. The size
 * is parsed before the first game starts, so a bad one ends the run with nothing drawn. Each shot
 * is set up, captured, saved and reported, in that order. A shot whose set-up throws loses only
 * its own picture, and the run ends with Fault.
 */
#include "playtest/shots_command.h"

#include <fmt/core.h>

#include "engine/io/data_error.h"
#include "engine/io/fields.h"
#include "playtest/headless_game.h"
#include "playtest/screenshot.h"
#include "playtest/shots.h"
#include "playtest/stage_argument.h"
#include "sketch/words.h"

namespace {

struct ShotReport {
  void Describe(Fields& field) {
    field("shot", shot);
    field("file", file);
  }

  std::string shot;
  std::string file;
};

Vec2i ParseSize(std::string_view text) try {
  constexpr int kShortestSide = 64;
  constexpr int kLongestSide = 4096;
  const Words sides = Split(text, 'x');
  if (sides.size() != 2) Expected("a size such as 720x1280", text);
  const Vec2i size(ParseNumber(sides[0]), ParseNumber(sides[1]));
  // The clamp works on each side alone, so one bad side is enough: 720x5000 becomes 720x4096,
  // which differs from what was asked.
  if (size != glm::clamp(size, kShortestSide, kLongestSide)) {
    Expected(fmt::format("sides of {} to {} pixels", kShortestSide, kLongestSide), text);
  }
  return size;
} catch (const DataError& error) {
  throw Refusal(error.what());
}

Shot OpeningBoard(const NamedStage& stage) {
  // Holds the stage by value, because the list that it comes from is gone by the time the shot
  // runs.
  const auto start = [stage](HeadlessGame& game) { game.StartStage(stage.record, stage.number); };
  return {fmt::format("stage_{:03}", stage.number), WindowIds::none, start, Shot::kOpeningSeconds};
}

std::vector<Shot> OpeningBoards(const std::vector<NamedStage>& stages) {
  std::vector<Shot> shots;
  for (const NamedStage& stage : stages) shots.push_back(OpeningBoard(stage));
  return shots;
}

}  // namespace

ExitStatus ShotsCommand::Run(const CommonOptions& common) const {
  Resources content(common.contentFolder);
  const Vec2i screenSize = ParseSize(size);
  const Language shownLanguage = ParseLanguage(language);
  const std::vector<Shot> shots =
      stages.empty() ? ScreensAndWindows() : OpeningBoards(LoadNamedStages(content, stages));

  ExitStatus status = ExitStatus::Sound;
  for (const Shot& shot : shots) {
    // A new game for each shot, since arranging one begins with the game not running.
    HeadlessGame game(content);
    game.seed = common.seed;
    game.host.screenSize = screenSize;
    try {
      shot.SetUp(game, shownLanguage);
    } catch (const std::exception& error) {
      fmt::print(stderr, "error: {}: {}\n", shot.name, error.what());
      status = ExitStatus::Fault;
      continue;
    }
    const ShotReport report{shot.name, fmt::format("{}/{}.png", folder, shot.name)};
    SavePng(Screenshot(*game.engine), report.file);
    PrintResult(ToJson(report));
  }
  return status;
}
