/*
 * Runs the playtest program as a separate process in a scratch folder and checks its exit code,
 * its printed lines and the files it writes. A test writes a sketch or stage file, calls a command
 * through Playtest and matches the JSON lines, or reads a saved stage back. In these tests exit
 * code 0 stands for success, 1 for a finding such as a goal that cannot be met or a stage that no
 * move limit fits, and 2 for a refused request. The last test drives the worker processes
 * directly.
 */
#include <csignal>
#include <sstream>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/resources.h"
#include "game/data/stage.h"
#include "game/data/stage_text.h"
#include "playtest/command.h"
#include "playtest/difficulty_curve.h"
#include "playtest/workers.h"
#include "support/shell.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::StartsWith;

// The first four cells of the top two rows of a printed board, by their colours' initials, and the
// count of the first goal: "R . B R / G B Y G, 2".
std::string TopRows(const std::string& line) {
  const JsonDocument document(line, "the board");
  const JsonContext context;
  const JsonValue board = document.Root(context);
  const JsonValue cells = *board.Find("cells");
  std::string shown;
  for (const int y : {0, 1}) {
    for (int x = 0; x < 4; ++x) {
      // Cells are listed row by row, nine to a row, so the cell at 1, 1 is element 10.
      const JsonValue cell = cells.Element(x + 9 * y);
      const bool isEmpty = cell.Find("item")->AsString() == "None";
      // A cell without a piece shows as a dot, any other by its colour's first letter, "RED" as R.
      shown += isEmpty ? '.' : cell.Find("color")->AsString()[0];
      shown += x < 3 ? " " : "";
    }
    shown += y == 0 ? " / " : ", ";
  }
  const JsonValue goal = board.Find("missions")->Element(0);
  return shown + std::to_string(goal.Find("count")->AsInteger(0, INT32_MAX));
}

class CommandLineTest : public testing::Test {
 protected:
  // Standard error comes with standard output, so a stray log line shows as one too many.
  std::vector<std::string> Playtest(const std::string& arguments, int exitCode = 0) {
    // The program starts inside the scratch folder, so the plain file names in the arguments mean
    // the same files as in Write and Read.
    const auto result =
        Process(fmt::format("env -C {} {} {}", m_folder.Path(), PLAYTEST_PROGRAM, arguments))
            .Wait();
    // The function returns a value, which rules out ASSERT here, so it goes on after a wrong exit
    // code. Callers check the number of lines before they index them.
    EXPECT_EQ(result.exitCode, exitCode) << arguments << '\n' << result.output;
    std::vector<std::string> lines;
    std::istringstream output(result.output);
    // A newline at the very end of the output adds no empty line.
    for (std::string line; std::getline(output, line);) lines.push_back(line);
    return lines;
  }

  void Write(const std::string& name, std::string_view text) {
    WriteFile(m_folder.Path() + '/' + name, text);
  }

  std::string Read(const std::string& name) {
    // A file that was not written reads as empty text.
    return ReadFile(m_folder.Path() + '/' + name).value_or("");
  }

  Stage ReadStage(const std::string& name) { return ParseStage(Read(name), name); }

 private:
  ScratchFolder m_folder;
};

TEST_F(CommandLineTest, MovesPrintsTheBoardAtTheStartAndAfterEachAction) {
  // With an empty list of columns nothing drops in after a match, so the cleared cells stay empty
  // and the expected board does not depend on chance.
  Write("a.sketch", R"(R R B R
                       moves 5
                       mission Red 3
                       spawn default columns=)");
  const auto lines = Playtest("moves a.sketch tap@0,0 3,0:2,0");

  // One line for the start and one for each of the two actions.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_THAT(lines[0], StartsWith(R"({"step":"Wait","moves":5,"score":0,)"
                                   R"("missions":[{"kind":"Red","count":3}],)"
                                   R"("cells":[{"item":"Normal","color":"RED",)"
                                   R"("layers":[]},)"));
  EXPECT_THAT(lines[0], HasSubstr(R"({"item":"None","color":"None",)"
                                  R"("layers":[{"type":"Default_Empty","defence":-1}]})"));
  // A tap by itself changes nothing, so the board is printed again just as it was.
  EXPECT_EQ(lines[1], lines[0]);
  // Swapping 3, 0 with 2, 0 lines up three reds: one move of five is spent and the goal falls from
  // 3 to 0.
  EXPECT_THAT(lines[2], StartsWith(R"({"step":"Clear","moves":4,)"));
  EXPECT_THAT(lines[2], HasSubstr(R"("count":0}],"cells":[{"item":"None",)"));
}

// Each booster is pressed on the display and spent on the tapped cell, and costs no move.
TEST_F(CommandLineTest, MovesUsesEachBoosterThroughItsButton) {
  Write("b.sketch", R"(R R B R
                       G B Y G
                       moves 5
                       mission Red 3
                       spawn default columns=)");
  struct Use {
    const char* action;
    const char* outcome;
  };
  // The top two rows of the board after the booster, and the reds still wanted.
  const Use kUses[] = {{"hammer@1,0", "R . B R / G B Y G, 2"},
                       {"bomb@1,1", ". . . . / R . B R, 2"},
                       {"lightning@0,0", ". . B . / G B Y G, 0"},
                       {"lightning@3,3", "R R B R / G B Y G, 3"}};
  for (const auto& [action, outcome] : kUses) {
    SCOPED_TRACE(action);
    const auto lines = Playtest(std::string("moves b.sketch ") + action);
    ASSERT_EQ(lines.size(), 2u);
    // The sketch gives 5 moves, so 5 after the booster means that none was spent.
    EXPECT_THAT(lines[1], HasSubstr(R"("moves":5,)"));
    EXPECT_EQ(TopRows(lines[1]), outcome);
  }
}

// The file and the sketch are the random stage itself: each plays as it does, move for move.
TEST_F(CommandLineTest, ARandomStageIsSavedAsAStageFileOrItsSketchAndPlaysTheSame) {
  EXPECT_THAT(Playtest("save random:2 two.txt"),
              ElementsAre(R"({"stage":"random:2","file":"two.txt"})"));
  Playtest("save random:2 two.sketch");
  const auto tally = [](const std::string& line) {
    // Cuts away the stage's name before the first comma and the time from "seconds" on. Those two
    // differ between runs of the same stage, and the rest has to be equal.
    const size_t start = line.find(',');
    return line.substr(start, line.find("\"seconds\"") - start);
  };
  const auto played = Playtest("bot random:2 --policy random");
  ASSERT_EQ(played.size(), 1u);
  for (const char* file : {"two.txt", "two.sketch"}) {
    // The same policy without a seed argument is used for all three runs, so that only the source
    // of the stage differs.
    const auto replayed = Playtest(fmt::format("bot {} --policy random", file));
    ASSERT_EQ(replayed.size(), 1u);
    EXPECT_EQ(tally(replayed[0]), tally(played[0])) << file;
  }
  // Only a stage that came from a sketch can be saved as one, and the game's own stage 1 did not.
  EXPECT_THAT(Playtest("save 1 one.sketch", 2), ElementsAre(HasSubstr("drawn from no sketch")));
}

// The content that ships has no fault. Standard error counts the texts still to be translated.
TEST_F(CommandLineTest, LintFindsTheContentSound) {
  EXPECT_THAT(Playtest("lint"),
              Contains(MatchesRegex(R"(\{"stages":[1-9][0-9]*,.*"faults":0,.*)")));
}

TEST_F(CommandLineTest, TheCampaignPrintsALineForEachStageThatItClears) {
  EXPECT_THAT(Playtest("campaign --to 2"),
              ElementsAre(MatchesRegex(R"(\{"stage":1,"attempts":[1-9][0-9]*,.*"rss_mb":.*)"),
                          MatchesRegex(R"(\{"stage":2,.*)")));
}

TEST_F(CommandLineTest, WhatCannotBeDoneIsRefusedWithItsReason) {
  Write("broken.txt", R"({"limit_Move": "many"})");
  // Each pair holds the arguments and a word that the refusal must contain, mostly the very
  // argument that was wrong. Columns run from 0 to 8, for example, so a swap from 9,0 names a cell
  // off the board.
  const std::pair<const char*, const char*> kRefusals[] = {
      {"moves 99999", "no stage 99999"},
      {"moves gone.txt", "gone.txt"},
      {"moves broken.txt", "limit_Move"},
      {"moves 1 9,0:8,0", "9,0"},
      {"moves 1 poke@1,1", "poke"},
      {"bot 3-2", "backwards"},
      {"bot 1 --runs 0", "--runs"},
      {"bot 1 --policy clever", "clever"},
      {"tune random:3", "no stage file"},
      {"curve 1", "--svg"},
      {"shots out --size 720", "720"},
      {"shots out --size 0x9", "0x9"},
      {"shots out --language elvish", "elvish"},
      {"lint --language elvish", "elvish"},
      {"campaign --to 99999", "no stage 99999"},
      {"mix 99999", "no stage 99999"},
      {"mix 1 --out nowhere/mix.wav", "nowhere/mix.wav"},
      {"monkey", "--frames"},
      {"monkey --frames 0", "--frames"},
      {"monkey --frames 9 --start-stage 99999", "no stage 99999"},
      {"monkey --frames 9 --start-stage broken.txt", "limit_Move"}};

  for (const auto& [arguments, reason] : kRefusals) {
    // The reason may stand on any line of the output, but the exit code must be 2 each time.
    EXPECT_THAT(Playtest(arguments, 2), testing::Contains(HasSubstr(reason)));
  }
}

TEST_F(CommandLineTest, TheBotWinsTheFirstStagesAndIsNeverStuck) {
  // The lines must come in the order of the stages although three jobs share the work.
  const auto lines = Playtest("bot 1-5 --runs 4 --jobs 3");

  ASSERT_EQ(lines.size(), 5u);
  for (size_t i = 0; i < lines.size(); ++i) {
    // A win count of 3 or 4 allows one lost run in four, but no run may get stuck or end for want
    // of a move.
    EXPECT_THAT(lines[i], MatchesRegex(R"(\{"stage":)" + std::to_string(i + 1) +
                                       R"(,"runs":4,"wins":[34],"stuck":0,"no_moves":0,)"
                                       R"("frames":[0-9]+,"seconds":[0-9.]+,)"
                                       R"("two_stars":[0-9]+,"three_stars":[0-9]+\})"));
  }
}

TEST_F(CommandLineTest, ABoardWithNoMoveIsNoFaultButAGoalThatCannotBeMetIs) {
  // Two pieces of different colours can never match. That ends the run without a win, but it is
  // counted under "no_moves", and the exit code stays 0.
  Write("dead.sketch", "R G");
  EXPECT_THAT(Playtest("bot dead.sketch"),
              ElementsAre(HasSubstr(R"("wins":0,"stuck":0,"no_moves":1)")));

  // The board has a legal move but nothing that could meet the goal, so the run counts as stuck
  // and the exit code is 1. The output also gives the command that replays it, seed included.
  Write("hopeless.sketch", "R R B R\nmission Stele 1");
  EXPECT_THAT(Playtest("bot hopeless.sketch --seed 7", 1),
              ElementsAre(HasSubstr("the goal Stele"), HasSubstr("moves hopeless.sketch --seed 7"),
                          HasSubstr(R"("wins":0,"stuck":1,"no_moves":0)")));
}

// Long enough to clear a stage, leave for the map, visit the shop and the options, and quit and
// launch again.
TEST_F(CommandLineTest, AShortMonkeyRunFindsNoFault) {
  // At least two launches prove that the run quit and started again, and the counts of stages and
  // clears must not be zero. The fixed seed keeps the run the same from one test to the next.
  EXPECT_THAT(Playtest("monkey --frames 30000 --seed 6"),
              ElementsAre(MatchesRegex(R"(\{"frames":30000,"faults":0,"launches":[2-9],)"
                                       R"("windows":[0-9]+,"stages":[1-9][0-9]*,)"
                                       R"("clears":[1-9][0-9]*,"seconds":[0-9.]+\})")));
  EXPECT_THAT(Playtest("monkey --frames 3000 --start-stage 4"),
              ElementsAre(HasSubstr(R"({"frames":3000,"faults":0,)")));
}

int NumberIn(const std::string& line, const char* field) {
  const JsonDocument document(line, "the line");
  const JsonContext context;
  // The accepted range ends at INT32_MAX, so the cast to int loses nothing.
  return static_cast<int>(document.Root(context).Find(field)->AsInteger(0, INT32_MAX));
}

// Thirty reds of five colours on a small board want about 35 moves for nine wins in ten. The
// search finds the same limit from either side, and the file then holds it and the star marks
// of the wins there. A file is tuned as the stage that its name gives, or else as the first
// stage: "a.txt" aims at 90%, and "24.txt" at stage 24's point of the curve.
int StageTarget(int stage) {
  // The expected target comes from the same curve that the program uses, worked out from the
  // content that ships, so a change to the curve does not need a new number here.
  Resources content(BuiltContentFolder());
  return TargetWinRate(stage, TutorialStages(content));
}

TEST_F(CommandLineTest, TuneSearchesTheMoveLimitFromEitherSideAndWritesTheStage) {
  const std::string kBoard =
      ". . . . .\n. . . . .\n. . . . .\n. . . . .\n. . . . .\ncolors RGBYP\n";
  struct Case {
    const char* file;
    int moves;
    const char* mission;
    int target;
    const char* fit;
    // 0 for the limit found from the first side.
    int tunedMoves;
  };
  // The first two cases start from the two ends, 12 and 45, and must meet at one limit. Three
  // hundred reds are too many even with 45 moves, so the search stops at 45 and calls the stage
  // too hard; three reds are too few even with 12, so it stops there and calls it too easy.
  const Case kCases[] = {{"a.txt", 12, "Red 30", 90, "good", 0},
                         {"a.txt", 45, "Red 30", 90, "good", 0},
                         {"a.txt", 30, "Red 300", 90, "too_hard", 45},
                         {"24.txt", 30, "Red 3", StageTarget(24), "too_easy", 12}};
  // Zero means that no limit is known yet. The first case must therefore be one that finds a good
  // fit, as the second is compared with it.
  int found = 0;
  for (const auto& [file, moves, mission, target, fit, tunedMoves] : kCases) {
    SCOPED_TRACE(fmt::format("{}: {} moves, {}", file, moves, mission));
    // Sketch and stage file are written afresh for each case, so a limit tuned by an earlier case
    // does not carry over.
    Write("a.sketch", fmt::format("{}moves {}\nmission {}\n", kBoard, moves, mission));
    Playtest(fmt::format("save a.sketch {}", file));
    const bool fits = std::string(fit) == "good";
    // A stage that no limit fits is still written and reported, but the exit code is 1.
    const auto lines = Playtest(fmt::format("tune {} --runs 20 --jobs 3", file), fits ? 0 : 1);
    ASSERT_EQ(lines.size(), 1u);
    // The doubled braces are for fmt, which turns them into single ones; the backslash before them
    // then makes the regular expression take the brace literally.
    EXPECT_THAT(lines[0], MatchesRegex(fmt::format(R"(\{{"stage":"{}","target":{},"moves":[0-9]+,)"
                                                   R"("runs":20,"wins":[0-9]+,"stuck":0,)"
                                                   R"("no_moves":0,"fit":"{}".*)",
                                                   file, target, fit)));
    const Stage tuned = ReadStage(file);
    // The file must hold the limit that the line reports, so neither can be right alone.
    EXPECT_EQ(tuned.limit_Move, NumberIn(lines[0], "moves"));
    if (found == 0) found = tuned.limit_Move;
    EXPECT_EQ(tuned.limit_Move, tunedMoves > 0 ? tunedMoves : found);
    if (lines[0].find("two_stars") == std::string::npos) continue;
    // Integer division rounds the marks down to tens, so a reported 1234 is stored as 1230. The
    // first star then lies at half the second, here 615.
    EXPECT_EQ(tuned.scoreStar2, NumberIn(lines[0], "two_stars") / 10 * 10);
    EXPECT_EQ(tuned.scoreStar3, NumberIn(lines[0], "three_stars") / 10 * 10);
    EXPECT_EQ(tuned.scoreStar1, tuned.scoreStar2 / 2);
  }
  // A result strictly between the two starting limits shows that the search really moved from both
  // of them.
  EXPECT_GT(found, 12);
  EXPECT_LT(found, 45);
}

// One of the game's stages is written where the editor writes it, below the working folder.
TEST_F(CommandLineTest, TuneWritesAStageOfTheGameAsTheEditorDoes) {
  const auto lines = Playtest("tune 3 --runs 4");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(ReadStage("Assets/Data/Stage/A/3.txt").limit_Move, NumberIn(lines[0], "moves"));
}

TEST_F(CommandLineTest, TheCurvePrintsBothBotsRatesAndDrawsTheChart) {
  const auto lines = Playtest("curve 1-2 --runs 2 --jobs 2 --svg chart.svg");
  ASSERT_EQ(lines.size(), 2u);
  for (size_t i = 0; i < lines.size(); ++i) {
    // With two runs for each stage a bot's rate can only be 0, 50 or 100 percent.
    EXPECT_THAT(lines[i], MatchesRegex(R"(\{"stage":)" + std::to_string(i + 1) +
                                       R"(,"greedy":(0|50|100),"random":(0|50|100),"target":90,)"
                                       R"("runs":2,"stuck":0,"no_moves":0\})"));
  }
  EXPECT_THAT(Read("chart.svg"), AllOf(StartsWith("<svg"), HasSubstr("Win rate by stage")));
}

TEST(WorkersTest, ACrashCostsOnlyItsOwnResult) {
  constexpr int kTasks = 5;
  Workers workers(2, kTasks, [](int task) {
    // SIGKILL cannot be caught, so task 1 ends its process before it can return any text. The test
    // itself lives on because tasks run in processes of their own.
    if (task == 1) std::raise(SIGKILL);
    return std::to_string(task);
  });

  std::vector<std::string> results;
  for (int task = 0; task < kTasks; ++task) {
    // Results are handed out in the order of the tasks, whichever worker ends first, so the loop's
    // counter names the task that each result belongs to.
    const Workers::Result result = workers.Next();
    EXPECT_EQ(result.hasCrashed, task == 1);
    results.push_back(result.text);
  }
  // For the crashed task the text is the name of the signal, and tasks 2 to 4 still give theirs
  // although a worker was lost.
  EXPECT_THAT(results, ElementsAre("0", "Killed", "2", "3", "4"));
}

}  // namespace
