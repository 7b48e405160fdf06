/*
 * Runs the bot over the chosen stages and prints a line of JSON from each tally that PlayStages
 * hands back.
 */
#include "playtest/bot_command.h"

#include "engine/io/fields.h"
#include "engine/io/resources.h"
#include "playtest/stage_argument.h"
#include "playtest/stage_runs.h"

namespace {

struct StageLine {
  const NamedStage& stage;
  Tally tally{};

  void Describe(Fields& field) {
    DescribeStage(field, stage);
    tally.DescribeCounts(field);
    // The star marks are worked out from the scores of wins, so a stage without a win leaves both
    // members out.
    if (tally.winScores.empty()) return;
    StarMarks marks = MarksFromWins(tally);
    field("two_stars", marks.twoStars);
    field("three_stars", marks.threeStars);
  }
};

}  // namespace

ExitStatus BotCommand::Run(const CommonOptions& common) const {
  Resources content(common.contentFolder);
  const std::vector<NamedStage> played = LoadNamedStages(content, stages);
  ExitStatus status = ExitStatus::Sound;
  const RunPlan plan{.seed = common.seed, .runs = runs, .policy = policy, .jobs = jobs};
  PlayStages(content, played, plan, [&](size_t stage, const Tally& tally) {
    PrintResult(ToJson(StageLine{played[stage], tally}));
    // One stuck run is enough to fail the whole command, though the callback does not stop the
    // other stages.
    if (tally.stuck > 0) status = ExitStatus::Fault;
  });
  return status;
}
