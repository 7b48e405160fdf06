// The workbench's command line. Results go to standard output as JSON, one object a line; progress
// and errors go to standard error.

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/base/log.h"
#include "playtest/bench_command.h"
#include "playtest/bot_command.h"
#include "playtest/campaign_command.h"
#include "playtest/curve_command.h"
#include "playtest/lint_command.h"
#include "playtest/mix_command.h"
#include "playtest/monkey_command.h"
#include "playtest/moves_command.h"
#include "playtest/save_command.h"
#include "playtest/shots_command.h"
#include "playtest/tune_command.h"

namespace {

// Each overload ties a command's fields to its options. The parser keeps references to those
// fields and fills them later, so the command must outlive the parse. Add picks the overload by
// the command's type, and a new command needs its own, declared above CommandLine.
void AddOptions(CLI::App& line, MovesCommand& moves) {
  line.add_option("stage", moves.stage, "A number, a stage file or a .sketch file")->required();
  line.add_option("actions", moves.actions, "3,4:4,4, or tap, hammer, bomb or lightning and @3,4");
  line.add_option("--shot", moves.shotPath, "Draw the last state into this PNG file");
}

// Both ends of a range are allowed: `--runs 1000000` passes, while 0 and 1000001 are refused
// during the parse, before the command runs.
constexpr int kMostRuns = 1'000'000;
constexpr int kMostJobs = 256;

void AddOptions(CLI::App& line, BotCommand& bot) {
  line.add_option("stages", bot.stages, "A stage, or a range such as 1-300 or random:0-99")
      ->required();
  line.add_option("--runs", bot.runs, "For each stage")->check(CLI::Range(1, kMostRuns));
  line.add_option("--jobs", bot.jobs, "Worker processes")->check(CLI::Range(1, kMostJobs));
  // Called during the parse, after this function has returned, so it may hold a reference to the
  // command but to nothing local. Without `--policy` it is not called, and the field keeps its
  // default.
  const auto setPolicy = [&bot](const std::string& name) {
    bot.policy = name == "random" ? Policy::Random : Policy::Greedy;
  };
  // Lets through just these two spellings, which is why setPolicy can take whatever is not
  // "random" as greedy. A third policy has to be added in both places.
  line.add_option_function<std::string>("--policy", setPolicy, "Greedy unless given")
      ->check(CLI::IsMember({"greedy", "random"}));
}

void AddOptions(CLI::App& line, TuneCommand& tune) {
  line.add_option("stages", tune.stages, "A stage, a stage file, or a range such as 21-300")
      ->required();
  // The default shown in the help is read from the field at this moment, so it is set in the
  // command's struct and nowhere else.
  line.add_option("--runs", tune.runs, "For each stage and move limit")
      ->check(CLI::Range(1, kMostRuns))
      ->capture_default_str();
  line.add_option("--jobs", tune.jobs, "Worker processes")->check(CLI::Range(1, kMostJobs));
}

void AddOptions(CLI::App& line, CurveCommand& curve) {
  line.add_option("stages", curve.stages, "A stage, or a range such as 1-300")->required();
  line.add_option("--runs", curve.runs, "For each stage and bot")
      ->check(CLI::Range(1, kMostRuns))
      ->capture_default_str();
  line.add_option("--jobs", curve.jobs, "Worker processes")->check(CLI::Range(1, kMostJobs));
  // Required although it is written as an option: a line without it is refused.
  line.add_option("--svg", curve.svgPath, "Draw the chart into this SVG file")->required();
}

void AddOptions(CLI::App& line, SaveCommand& save) {
  line.add_option("stage", save.stage, "A number, a stage file, a .sketch file or random:17")
      ->required();
  line.add_option("file", save.path, "The plain stage file to write")->required();
}

void AddOptions(CLI::App& line, ShotsCommand& shots) {
  line.add_option("folder", shots.folder, "Where the PNG files go")->required();
  line.add_option("--language", shots.language, "A language's code")->capture_default_str();
  line.add_option("--size", shots.size, "The screen, in pixels")->capture_default_str();
  line.add_option("--stages", shots.stages, "Draw the opening boards of this stage or range");
}

void AddOptions(CLI::App& line, MonkeyCommand& monkey) {
  constexpr int64_t kMostFrames = 1'000'000'000;
  // Range takes both ends as one type, so the 1 is spelled as an int64_t to match the upper bound.
  line.add_option("--frames", monkey.frames, "How long to play")
      ->required()
      ->check(CLI::Range(int64_t{1}, kMostFrames));
  line.add_option("--start-stage", monkey.startStage,
                  "Begin on a profile that has cleared every stage before this one, in play");
  line.add_option("--shot", monkey.shotPath, "Draw the last frame into this PNG file");
}

void AddOptions(CLI::App& line, LintCommand& lint) {
  line.add_flag("--all-languages", lint.allLanguages,
                "A text that lacks any language is a fault, not only one that lacks English, "
                "and the labels are looked at in every language");
  line.add_option("--language", lint.language, "Look at the labels in this language")
      ->capture_default_str();
}

void AddOptions(CLI::App& line, MixCommand& mix) {
  line.add_option("stage", mix.stage, "A number, a stage file, a .sketch file or random:17")
      ->required();
  line.add_option("--out", mix.outPath, "Write the whole mix into this WAV file");
}

void AddOptions(CLI::App& line, CampaignCommand& campaign) {
  line.add_option("--to", campaign.to, "The last stage to clear; the map's last by default");
}

void AddOptions(CLI::App& line, BenchCommand& bench) {
  line.add_option("--stages", bench.stages, "Time the starts of this stage or range")
      ->capture_default_str();
  line.add_flag("--logic", bench.logicOnly,
                "Time only the ticks and draw lists of the heaviest board, with nothing painted");
  line.add_flag("--bare", bench.bareOnly,
                "Time only a bare picture of a background, 162 sprites and 500 particles");
}

// Holds the parser, the options that all commands share, and the resulting status. Each Add
// registers a subcommand whose callback runs inside the parse and leaves its result in m_status,
// which Run then returns. All commands must therefore be added before Run.
class CommandLine {
 public:
  // Exactly one command a call; a line that names none is refused.
  CommandLine() { m_app.require_subcommand(1); }

  template <class Command>
  void Add(const std::string& name, const std::string& description) {
    // Shared because the callback below keeps the command alive after Add returns, and a callback
    // stored in a std::function must be copyable. The options hold plain references into the same
    // object.
    const auto command = std::make_shared<Command>();
    CLI::App& line = *m_app.add_subcommand(name, description);
    AddOptions(line, *command);
    // Added to each subcommand and not to the app, so they follow the command's name, as in `lint
    // --seed 5`. They all write to the one m_common, of which only the chosen command's line is
    // parsed.
    line.add_option("--seed", m_common.seed, "Fixes all chance")->capture_default_str();
    line.add_option("--content", m_common.contentFolder, "The folder of packed assets")
        ->check(CLI::ExistingDirectory);
    // Runs once this subcommand's line has been parsed, so the command sees its fields filled. It
    // holds `this`, so the CommandLine must not move after an Add.
    line.callback([this, command] { m_status = command->Run(m_common); });
  }

  // The try covers the whole body, and since the commands run inside the parse, what they throw is
  // caught here too. ParseError is itself a std::exception, so its handler has to stand first.
  ExitStatus Run(int argc, char** argv) try {
    m_app.parse(argc, argv);
    return m_status;
  } catch (const CLI::ParseError& error) {
    // A request for help also arrives as a ParseError, with an exit code of success. So `--help`
    // prints its text and ends as Sound, while an unknown option prints its error and ends as
    // Refused.
    return m_app.exit(error) == EXIT_SUCCESS ? ExitStatus::Sound : ExitStatus::Refused;
  } catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    // A Refusal thrown by a command gets the same status as a bad command line; other exceptions
    // count as a fault, like one that a check finds.
    return dynamic_cast<const Refusal*>(&error) ? ExitStatus::Refused : ExitStatus::Fault;
  }

 private:
  CLI::App m_app{"Plays the real game without a window, on a throw-away profile."};
  CommonOptions m_common;
  ExitStatus m_status = ExitStatus::Sound;
};

}  // namespace

int main(int argc, char** argv) {
  // Done before any command starts, so that it holds for the whole run.
  Log::MuteInfo();
  CommandLine commands;
  commands.Add<MovesCommand>("moves",
                             "Play actions on a stage, print the board after each, and what is "
                             "wrong with it once it waits");
  commands.Add<BotCommand>("bot", "Play stages to their end, and count the wins and the faults");
  commands.Add<TuneCommand>("tune",
                            "Set the move limits and star marks of stages from the bot's play");
  commands.Add<CurveCommand>("curve",
                             "Measure both bots' win rates against the campaign's curve, and "
                             "draw them");
  commands.Add<MonkeyCommand>("monkey", "Play everything at random, and look for faults");
  commands.Add<ShotsCommand>("shots", "Draw every screen and window, or the boards of stages");
  commands.Add<CampaignCommand>("campaign", "Play as a new player from the first launch on");
  commands.Add<LintCommand>("lint", "Check that all the content loads and has what it asks for");
  commands.Add<BenchCommand>("bench",
                             "Time the frames of the heaviest board, a launch and the "
                             "stage starts, off screen");
  commands.Add<MixCommand>("mix",
                           "Play a stage with the sound on, and measure its mix: its peak, what "
                           "clips, and the levels of the music and the effects");
  commands.Add<SaveCommand>("save", "Write a stage, such as a random one, as a plain stage file");
  // The enum's values are the process's exit codes, so renumbering ExitStatus changes what a
  // calling script sees.
  return static_cast<int>(commands.Run(argc, argv));
}
