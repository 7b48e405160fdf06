#include "playtest/bot_command.h"

#include <algorithm>
#include <ctime>

#include <fmt/format.h>

#include "game/match/match_manager.h"
#include "playtest/bot.h"
#include "playtest/headless_game.h"
#include "playtest/stage_argument.h"
#include "playtest/workers.h"

namespace {

// Of one run, as a worker hands it in, or of all the runs of a stage.
struct Tally {
  int runs = 0;
  int wins = 0;
  int stuck = 0;
  int noMoves = 0;
  int64_t frames = 0;
  float seconds = 0;
  // The final score of each win, which the star marks are set from.
  std::vector<int> winScores;

  void Describe(Fields& field) {
    DescribeCounts(field);
    field("win_scores", winScores);
  }

  void DescribeCounts(Fields& field) {
    field("runs", runs);
    field("wins", wins);
    field("stuck", stuck);
    field("no_moves", noMoves);
    field("frames", frames);
    field("seconds", seconds);
  }

  void Add(const Tally& other) {
    runs += other.runs;
    wins += other.wins;
    stuck += other.stuck;
    noMoves += other.noMoves;
    frames += other.frames;
    seconds += other.seconds;
    winScores.insert(winScores.end(), other.winScores.begin(), other.winScores.end());
  }
};

// Of the wins, the share that should earn three stars; the rest earn two.
constexpr float kThreeStarShare = 0.3f;

struct StageLine {
  NamedStage& stage;
  Tally tally{};

  void Describe(Fields& field) {
    stage.path.empty() ? field("stage", stage.number) : field("stage", stage.path);
    tally.DescribeCounts(field);
    if (tally.winScores.empty()) return;
    // Star marks that give every win two stars, and the best of them three.
    std::vector<int> scores = tally.winScores;
    std::ranges::sort(scores);
    const auto threeFrom = static_cast<size_t>(scores.size() * (1 - kThreeStarShare));
    field("two_stars", scores.front());
    field("three_stars", scores[std::min(threeFrom, scores.size() - 1)]);
  }
};

// Each run launches the game on a new profile, just as `moves` does: nothing of an earlier run can
// ease it, or keep it from being replayed.
Tally PlayRun(Resources& content, const NamedStage& stage, uint64_t seed, Policy policy) {
  const std::clock_t start = std::clock();
  HeadlessGame game(content);
  game.seed = seed;
  game.StartStage(stage.record, stage.number);
  Bot bot(game, policy);
  const RunEnd end = bot.PlayToEnd();
  if (end == RunEnd::Stuck) {
    fmt::print(stderr, "stuck: {}\n  playtest moves {} --seed {} {}\n",
               fmt::join(bot.Faults(), "; "), stage.Name(), seed, fmt::join(bot.Actions(), " "));
  }
  const int64_t frames = Clock::Tick();
  const int score = MatchManager::Instance->GameScore;
  game.Quit();
  return {.runs = 1,
          .wins = end == RunEnd::Win,
          .stuck = end == RunEnd::Stuck,
          .noMoves = end == RunEnd::NoMoves,
          .frames = frames,
          .seconds = static_cast<float>(std::clock() - start) / CLOCKS_PER_SEC,
          .winScores = end == RunEnd::Win ? std::vector{score} : std::vector<int>{}};
}

Tally TakeRun(Workers& workers, const NamedStage& stage, uint64_t seed, Policy policy) {
  const Workers::Result result = workers.Next();
  if (!result.hasCrashed) return FromJson<Tally>(result.text, "a worker's result");
  fmt::print(stderr, "crashed: {}\n  playtest bot {} --seed {}{}\n", result.text, stage.Name(),
             seed, policy == Policy::Random ? " --policy random" : "");
  return {.runs = 1, .stuck = 1, .winScores = {}};
}

}  // namespace

ExitStatus BotCommand::Run(const CommonOptions& common) const {
  Resources content(common.contentFolder);
  std::vector<NamedStage> played = LoadNamedStages(content, stages);
  Workers workers(jobs, static_cast<int>(played.size()) * runs, [&](int task) {
    return ToJson(PlayRun(content, played[task / runs], common.seed + task % runs, policy));
  });

  ExitStatus status = ExitStatus::Sound;
  for (NamedStage& stage : played) {
    StageLine line{stage};
    for (int run = 0; run < runs; ++run) {
      line.tally.Add(TakeRun(workers, stage, common.seed + run, policy));
    }
    PrintResult(ToJson(line));
    if (line.tally.stuck > 0) status = ExitStatus::Fault;
  }
  return status;
}
