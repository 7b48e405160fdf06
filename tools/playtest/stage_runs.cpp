/*
 * Shares the runs of a list of stages among worker processes and adds up their results stage by
 * stage. In a worker, PlayRun plays one seed to its end and returns a Tally of one run, which
 * travels back as JSON. In the calling process, PlayStages collects these through TakeRun, sums
 * them with Tally::Add and hands each stage's sum to the callback. MarksFromWins then derives star
 * marks from the scores of the wins.
 */
#include "playtest/stage_runs.h"

#include <algorithm>
#include <ctime>

#include <fmt/format.h>

#include "engine/io/fields.h"
#include "game/match/match_manager.h"
#include "playtest/bot.h"
#include "playtest/headless_game.h"
#include "playtest/stage_argument.h"
#include "playtest/workers.h"

namespace {

// Of the wins, the share that should earn three stars; the rest earn two.
constexpr float kThreeStarShare = 0.3f;

// Each run launches the game on a new profile, just as `moves` does: nothing of an earlier run can
// ease it, or keep it from being replayed.
Tally PlayRun(Resources& content, const NamedStage& stage, uint64_t seed, Policy policy) {
  // This is processor time, not time on the wall, and it includes launching the game.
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
  // The frames and the score are read before Quit ends the game that they belong to.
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
  // The worker left no counts, so the run adds nothing to frames, seconds or scores, but still
  // lowers the win rate.
  return {.runs = 1, .stuck = 1, .winScores = {}};
}

}  // namespace

// ToJson in the worker and FromJson in TakeRun both go through here, so a field left out would be
// lost between the processes.
void Tally::Describe(Fields& field) {
  DescribeCounts(field);
  field("win_scores", winScores);
}

void Tally::DescribeCounts(Fields& field) {
  field("runs", runs);
  field("wins", wins);
  field("stuck", stuck);
  field("no_moves", noMoves);
  field("frames", frames);
  field("seconds", seconds);
}

void Tally::Add(const Tally& other) {
  runs += other.runs;
  wins += other.wins;
  stuck += other.stuck;
  noMoves += other.noMoves;
  frames += other.frames;
  seconds += other.seconds;
  winScores.insert(winScores.end(), other.winScores.begin(), other.winScores.end());
}

void DescribeStage(Fields& field, const NamedStage& stage) {
  int number = stage.number;
  std::string path = stage.path;
  path.empty() ? field("stage", number) : field("stage", path);
}

StarMarks MarksFromWins(const Tally& tally) {
  std::vector<int> scores = tally.winScores;
  std::ranges::sort(scores);
  // Of the sorted scores 100, 200, 300, 400 and 500, 5 * 0.7 gives 3.5, cut to index 3: three
  // stars from 400, two from 100. With a single win both marks are its score.
  const auto threeFrom = static_cast<size_t>(scores.size() * (1 - kThreeStarShare));
  return {.twoStars = scores.front(), .threeStars = scores[std::min(threeFrom, scores.size() - 1)]};
}

void PlayStages(Resources& content, const std::vector<NamedStage>& stages, const RunPlan& plan,
                const StagePlayed& played) {
  const int runs = plan.runs;
  // Tasks are numbered stage by stage: with 100 runs, task 257 is run 57 of stage 2. The loops
  // below must take the results in the same order, or runs would be counted for the wrong stage.
  // Every stage is played with the same seeds.
  Workers workers(plan.jobs, static_cast<int>(stages.size()) * runs, [&](int task) {
    return ToJson(PlayRun(content, stages[task / runs], plan.seed + task % runs, plan.policy));
  });
  for (size_t stage = 0; stage < stages.size(); ++stage) {
    Tally tally;
    for (int run = 0; run < runs; ++run) {
      tally.Add(TakeRun(workers, stages[stage], plan.seed + run, plan.policy));
    }
    played(stage, tally);
  }
}
