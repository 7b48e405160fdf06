#include <csignal>
#include <sstream>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/io/files.h"
#include "playtest/workers.h"
#include "support/shell.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::StartsWith;

class CommandLineTest : public testing::Test {
 protected:
  // Standard error comes with standard output, so a stray log line shows as one too many.
  std::vector<std::string> Playtest(const std::string& arguments, int exitCode = 0) {
    const auto result =
        Process(fmt::format("env -C {} {} {}", m_folder.Path(), PLAYTEST_PROGRAM, arguments))
            .Wait();
    EXPECT_EQ(result.exitCode, exitCode) << arguments << '\n' << result.output;
    std::vector<std::string> lines;
    std::istringstream output(result.output);
    for (std::string line; std::getline(output, line);) lines.push_back(line);
    return lines;
  }

  void Write(const std::string& name, std::string_view text) {
    WriteFile(m_folder.Path() + '/' + name, text);
  }

 private:
  ScratchFolder m_folder;
};

TEST_F(CommandLineTest, MovesPrintsTheBoardAtTheStartAndAfterEachAction) {
  Write("a.sketch", R"(R R B R
                       moves 5
                       mission Red 3
                       spawn default columns=)");
  const auto lines = Playtest("moves a.sketch tap@0,0 3,0:2,0");

  ASSERT_EQ(lines.size(), 3u);
  EXPECT_THAT(lines[0], StartsWith(R"({"step":"Wait","moves":5,"score":0,)"
                                   R"("missions":[{"kind":"Red","count":3}],)"
                                   R"("cells":[{"item":"Normal","color":"RED",)"
                                   R"("layers":[]},)"));
  EXPECT_THAT(lines[0], HasSubstr(R"({"item":"None","color":"None",)"
                                  R"("layers":[{"type":"Default_Empty","defence":-1}]})"));
  EXPECT_EQ(lines[1], lines[0]);
  EXPECT_THAT(lines[2], StartsWith(R"({"step":"Clear","moves":4,)"));
  EXPECT_THAT(lines[2], HasSubstr(R"("count":0}],"cells":[{"item":"None",)"));
}

TEST_F(CommandLineTest, WhatCannotBeDoneIsRefusedWithItsReason) {
  Write("broken.txt", R"({"limit_Move": "many"})");
  const std::pair<const char*, const char*> kRefusals[] = {
      {"moves 99999", "no stage 99999"},
      {"moves gone.txt", "gone.txt"},
      {"moves broken.txt", "limit_Move"},
      {"moves 1 9,0:8,0", "9,0"},
      {"moves 1 poke@1,1", "poke"},
      {"bot 3-2", "backwards"},
      {"bot 1 --runs 0", "--runs"},
      {"bot 1 --policy clever", "clever"},
      {"shots out --size 720", "720"},
      {"shots out --size 0x9", "0x9"},
      {"shots out --language elvish", "elvish"},
      {"monkey", "--frames"},
      {"monkey --frames 0", "--frames"},
      {"monkey --frames 9 --start-stage 99999", "no stage 99999"},
      {"monkey --frames 9 --start-stage broken.txt", "limit_Move"}};

  for (const auto& [arguments, reason] : kRefusals) {
    EXPECT_THAT(Playtest(arguments, 2), testing::Contains(HasSubstr(reason)));
  }
}

TEST_F(CommandLineTest, TheBotWinsTheFirstStagesAndIsNeverStuck) {
  const auto lines = Playtest("bot 1-5 --runs 4 --jobs 3");

  ASSERT_EQ(lines.size(), 5u);
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_THAT(lines[i], MatchesRegex(R"(\{"stage":)" + std::to_string(i + 1) +
                                       R"(,"runs":4,"wins":[34],"stuck":0,"no_moves":0,)"
                                       R"("frames":[0-9]+,"seconds":[0-9.]+\})"));
  }
}

TEST_F(CommandLineTest, ABoardWithNoMoveIsNoFaultButAGoalThatCannotBeMetIs) {
  Write("dead.sketch", "R G");
  EXPECT_THAT(Playtest("bot dead.sketch"),
              ElementsAre(HasSubstr(R"("wins":0,"stuck":0,"no_moves":1)")));

  Write("hopeless.sketch", "R R B R\nmission Stele 1");
  EXPECT_THAT(Playtest("bot hopeless.sketch --seed 7", 1),
              ElementsAre(HasSubstr("the goal Stele"), HasSubstr("moves hopeless.sketch --seed 7"),
                          HasSubstr(R"("wins":0,"stuck":1,"no_moves":0)")));
}

// Long enough to clear a stage, leave for the map, visit the shop and the options, and quit and
// launch again.
TEST_F(CommandLineTest, AShortMonkeyRunFindsNoFault) {
  EXPECT_THAT(Playtest("monkey --frames 30000 --seed 3"),
              ElementsAre(MatchesRegex(R"(\{"frames":30000,"faults":0,"launches":[2-9],)"
                                       R"("windows":[0-9]+,"stages":[1-9][0-9]*,)"
                                       R"("clears":[1-9][0-9]*,"seconds":[0-9.]+\})")));
  EXPECT_THAT(Playtest("monkey --frames 3000 --start-stage 4"),
              ElementsAre(HasSubstr(R"({"frames":3000,"faults":0,)")));
}

TEST(WorkersTest, ACrashCostsOnlyItsOwnResult) {
  constexpr int kTasks = 5;
  Workers workers(2, kTasks, [](int task) {
    if (task == 1) std::raise(SIGKILL);
    return std::to_string(task);
  });

  std::vector<std::string> results;
  for (int task = 0; task < kTasks; ++task) {
    const Workers::Result result = workers.Next();
    EXPECT_EQ(result.hasCrashed, task == 1);
    results.push_back(result.text);
  }
  EXPECT_THAT(results, ElementsAre("0", "Killed", "2", "3", "4"));
}

}  // namespace
