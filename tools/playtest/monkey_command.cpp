/*
 * Runs the monkey once and reports on it. A fault gets its own JSON line and a note on standard
 * error, while the tally line is printed in either case, so it is the last line of the output. A
 * start stage is loaded first and has to outlive Begin, which gets a pointer to it.
 */
#include "playtest/monkey_command.h"

#include <ctime>

#include <fmt/core.h>

#include "engine/io/fields.h"
#include "playtest/monkey.h"
#include "playtest/screenshot.h"
#include "playtest/stage_argument.h"

namespace {

struct FaultLine {
  void Describe(Fields& field) {
    field("fault", fault.what);
    field("frame", fault.frame);
    field("seed", seed);
  }

  Monkey::Fault fault;
  int64_t seed;
};

struct TallyLine {
  void Describe(Fields& field) {
    field("frames", tally.frames);
    field("faults", faults);
    field("launches", tally.launches);
    field("windows", tally.windows);
    field("stages", tally.stages);
    field("clears", tally.clears);
    field("seconds", seconds);
  }

  Monkey::Tally tally;
  int faults;
  float seconds;
};

}  // namespace

ExitStatus MonkeyCommand::Run(const CommonOptions& common) const {
  const std::clock_t start = std::clock();
  Resources content(common.contentFolder);
  const auto stage =
      startStage.empty() ? std::nullopt : std::optional(LoadNamedStage(content, startStage));
  // A stage with a path is refused, since Begin makes the stage's number the progress of the
  // profile.
  if (stage && !stage->path.empty()) throw Refusal("the monkey starts only the game's own stages");

  Monkey monkey(content, common.seed);
  monkey.Begin(stage ? &*stage : nullptr);
  const std::optional<Monkey::Fault> fault = monkey.Play(frames);
  if (fault) {
    PrintResult(ToJson(FaultLine{*fault, static_cast<int64_t>(common.seed)}));
    fmt::print(stderr, "fault at frame {}: {}\n  playtest monkey --seed {} --frames {}{}\n",
               fault->frame, fault->what, common.seed, fault->frame,
               stage ? " --start-stage " + startStage : "");
  }
  // Drawn after a fault too, and then it shows the game as the fault left it.
  if (!shotPath.empty()) SavePng(Screenshot(monkey.GetEngine()), shotPath);
  // Covers loading the content and drawing the picture as well as the play.
  const float seconds = static_cast<float>(std::clock() - start) / CLOCKS_PER_SEC;
  // Play stops at its first fault, so the count is 0 or 1.
  PrintResult(ToJson(TallyLine{monkey.Counts(), fault ? 1 : 0, seconds}));
  return fault ? ExitStatus::Fault : ExitStatus::Sound;
}
