/*
 * Plays the chosen stages twice, once with each bot, and joins the two sets of tallies by the
 * stage's index into printed lines and points for the chart. All the runs come before the first
 * line is printed, and the chart is written last, when it has all its points.
 */
#include "playtest/curve_command.h"

#include <cmath>

#include "engine/io/fields.h"
#include "engine/io/files.h"
#include "engine/io/resources.h"
#include "playtest/curve_chart.h"
#include "playtest/difficulty_curve.h"
#include "playtest/stage_argument.h"
#include "playtest/stage_runs.h"

namespace {

// The printed record of a stage. It refers to the stage instead of copying it, so it must be used
// while the list of stages lives.
struct CurveLine {
  void Describe(Fields& field) {
    DescribeStage(field, stage);
    field("greedy", greedy);
    field("random", random);
    field("target", target);
    field("runs", runs);
    field("stuck", stuck);
    field("no_moves", noMoves);
  }

  const NamedStage& stage;
  int greedy = 0;
  int random = 0;
  int target = 0;
  int runs = 0;
  int stuck = 0;
  int noMoves = 0;
};

std::vector<Tally> Play(Resources& content, const std::vector<NamedStage>& stages, RunPlan plan) {
  // Sized beforehand, so that each tally goes to its stage's index whatever the order in which
  // they are reported.
  std::vector<Tally> tallies(stages.size());
  PlayStages(content, stages, plan,
             [&tallies](size_t stage, const Tally& tally) { tallies[stage] = tally; });
  return tallies;
}

}  // namespace

ExitStatus CurveCommand::Run(const CommonOptions& common) const {
  Resources content(common.contentFolder);
  const std::vector<NamedStage> played = LoadNamedStages(content, stages);
  const std::set<int> tutorials = TutorialStages(content);
  RunPlan plan{.seed = common.seed, .runs = runs, .policy = Policy::Greedy, .jobs = jobs};
  const std::vector<Tally> greedy = Play(content, played, plan);
  // Only the policy changes, so both bots get the same seed and number of runs.
  plan.policy = Policy::Random;
  const std::vector<Tally> random = Play(content, played, plan);

  ExitStatus status = ExitStatus::Sound;
  std::vector<CurvePoint> points;
  for (size_t index = 0; index < played.size(); ++index) {
    const NamedStage& stage = played[index];
    const CurvePoint point{.stage = stage.number,
                           .greedy = greedy[index].WinRate(),
                           .random = random[index].WinRate(),
                           .target = TargetWinRate(stage.number, tutorials.contains(stage.number))};
    points.push_back(point);
    // The printed rates are rounded, while the chart keeps the fractions: 41.5 prints as 42.
    PrintResult(ToJson(CurveLine{.stage = stage,
                                 .greedy = static_cast<int>(std::lround(point.greedy)),
                                 .random = static_cast<int>(std::lround(point.random)),
                                 .target = point.target,
                                 .runs = runs,
                                 .stuck = greedy[index].stuck + random[index].stuck,
                                 .noMoves = greedy[index].noMoves + random[index].noMoves}));
    // A stuck run sets the exit status but doesn't stop the loop, so the other stages are still
    // printed and the chart is still drawn.
    if (greedy[index].stuck + random[index].stuck > 0) status = ExitStatus::Fault;
  }
  WriteFile(svgPath, DrawCurveChart(points));
  return status;
}
