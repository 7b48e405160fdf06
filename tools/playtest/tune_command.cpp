/*
 * Searches for a move limit for each stage and writes it back together with star marks. Targets
 * loads the stages and gives each a MoveSearch aimed at its win rate. Run then alternates between
 * asking the searches for their next limit and feeding them the tallies of PlayStages, until none
 * wants another. Only after that does it build a TuneLine per stage, save the stage and print the
 * line.
 */
#include "playtest/tune_command.h"

#include <filesystem>

#include "engine/io/fields.h"
#include "engine/io/resources.h"
#include "game/data/data_manager.h"
#include "playtest/difficulty_curve.h"
#include "playtest/move_search.h"
#include "playtest/stage_argument.h"
#include "playtest/stage_runs.h"

namespace {

constexpr int kGameSet = 0;
// Star marks are rounded down to this.
constexpr int kMarkStep = 10;

struct TunedStage {
  NamedStage stage;
  int target = 0;
  MoveSearch search;
};

struct TuneLine {
  void Describe(Fields& field) {
    DescribeStage(field, tuned.stage);
    field("target", target);
    field("moves", moves);
    field("runs", runs.runs);
    field("wins", runs.wins);
    field("stuck", runs.stuck);
    field("no_moves", runs.noMoves);
    field("fit", fit);
    // Without a win there are no marks to show, and Write leaves the stage's old ones alone.
    if (runs.winScores.empty()) return;
    field("two_stars", marks.twoStars);
    field("three_stars", marks.threeStars);
  }

  // Refers to the stage and does not copy it, so the TunedStage must outlive the line. The fields
  // below are worked out from it in the order they are declared, which is why the marks come after
  // the runs.
  const TunedStage& tuned;
  int target = tuned.target;
  int moves = tuned.search.Moves();
  Tally runs = tuned.search.Runs();
  std::string fit = FitName(tuned.search.Fitness());
  StarMarks marks = runs.winScores.empty() ? StarMarks{} : MarksFromWins(runs);
};

bool IsNumber(const std::string& word) {
  return !word.empty() && word.find_first_not_of("0123456789") == std::string::npos;
}

// A file is tuned as the stage that its name gives, if it gives one.
NamedStage Numbered(NamedStage stage) {
  // One of the game's own stages already has its number.
  if (stage.path.empty()) return stage;
  // Sketches and random stages both carry a sketch. Write saves plain stage files, so they are
  // turned away before any run is played.
  if (!stage.sketch.empty()) throw Refusal(stage.Name() + " is no stage file to write back");
  const std::string name = std::filesystem::path(stage.path).stem().string();
  // "stages/57.txt" is tuned as stage 57; a name that is not all digits keeps the number 1, and
  // with it the target of stage 1.
  if (IsNumber(name)) stage.number = std::stoi(name);
  return stage;
}

std::vector<TunedStage> Targets(Resources& content, const std::string& argument) {
  const std::set<int> tutorials = TutorialStages(content);
  std::vector<TunedStage> tuned;
  for (NamedStage& stage : LoadNamedStages(content, argument)) {
    stage = Numbered(std::move(stage));
    const int target = TargetWinRate(stage.number, tutorials.contains(stage.number));
    tuned.push_back({std::move(stage), target, MoveSearch(static_cast<float>(target))});
  }
  return tuned;
}

int64_t RoundedMark(int score) {
  // Whole division cuts the last digit, so 2817 becomes 2810. Rounding up could take a star from
  // the very win that set the mark.
  return score / kMarkStep * kMarkStep;
}

void Write(const TuneLine& line) {
  Stage record = line.tuned.stage.record;
  record.limit_Move = line.moves;
  if (!line.runs.winScores.empty()) {
    record.scoreStar2 = RoundedMark(line.marks.twoStars);
    record.scoreStar3 = RoundedMark(line.marks.threeStars);
    // Half of the mark already rounded, so 2810 gives 1405.
    record.scoreStar1 = record.scoreStar2 / 2;
  }
  const NamedStage& stage = line.tuned.stage;
  if (stage.path.empty()) {
    DataManager::SaveStage(stage.number, record, kGameSet);
  } else {
    DataManager::SaveStageFile(stage.path, record);
  }
}

}  // namespace

// Each round plays every stage still searched at its next limit, so that all the workers are busy.
ExitStatus TuneCommand::Run(const CommonOptions& common) const {
  Resources content(common.contentFolder);
  std::vector<TunedStage> tuned = Targets(content, stages);
  const RunPlan plan{.seed = common.seed, .runs = runs, .policy = Policy::Greedy, .jobs = jobs};
  for (;;) {
    // The two lists run in step: searched[i] is the search that the runs of round[i] belong to.
    // The pointers hold because `tuned` no longer grows.
    std::vector<TunedStage*> searched;
    std::vector<NamedStage> round;
    for (TunedStage& stage : tuned) {
      const std::optional<int> moves = stage.search.Next();
      if (!moves) continue;
      searched.push_back(&stage);
      round.push_back(stage.stage);
      // Only the copy in the round gets the trial limit; the tuned stage keeps its record until
      // Write.
      round.back().record.limit_Move = *moves;
    }
    if (round.empty()) break;
    PlayStages(content, round, plan, [&](size_t index, const Tally& tally) {
      searched[index]->search.Add(round[index].record.limit_Move, tally);
    });
  }

  ExitStatus status = ExitStatus::Sound;
  for (const TunedStage& stage : tuned) {
    const TuneLine line{stage};
    Write(line);
    PrintResult(ToJson(line));
    // The stage has been written by now, so a fault tells of a poor result and not of a missing
    // one.
    if (line.runs.stuck > 0 || stage.search.Fitness() != MoveSearch::Fit::Good) {
      status = ExitStatus::Fault;
    }
  }
  return status;
}
