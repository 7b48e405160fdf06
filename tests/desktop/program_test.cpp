/*
 * Runs the built program as a separate process and judges it by its exit code, its output and its
 * window. Each test has a scratch folder as the program's data home, and WriteSettings puts a
 * profile's settings there before Command names the folder on the command line. The default
 * profile is written by the constructor, and a test may overwrite it before it starts the program.
 */
#include <csignal>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/io/files.h"
#include "support/shell.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;

class ProgramTest : public testing::Test {
 protected:
  ProgramTest() { WriteSettings("threematch", ""); }

  // Every profile gets a time server on a closed port here, so that no query leaves the machine.
  void WriteSettings(const std::string& profile, const std::string& window) const {
    WriteFile(fmt::format("{}/{}/settings.json", home.Path(), profile),
              R"({"timeServer": {"host": "127.0.0.1", "port": 1}, "window": {)" + window + "}}");
  }

  // Only the display that a test starts itself is within the program's reach.
  std::string Command(const std::string& arguments, const std::string& environment = "") const {
    // The extra environment text stands before the assignment because env takes its options first;
    // "-u DISPLAY" there hides the display as well. The arguments go in unquoted, so one string
    // can carry several.
    return fmt::format(
        "env -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER {} XDG_DATA_HOME='{}' '{}' "
        "{}",
        environment, home.Path(), THREEMATCH_PROGRAM, arguments);
  }

  ScratchFolder home;
};

TEST_F(ProgramTest, HelpListsTheOptions) {
  // With no display to reach, help must be printed before a window is tried.
  const auto [exitCode, output] = Process(Command("--help", "-u DISPLAY")).Wait();
  EXPECT_EQ(exitCode, 0);
  EXPECT_THAT(output, AllOf(HasSubstr("--data-dir"), HasSubstr("--size WxH"), HasSubstr("--seed")));
}

TEST_F(ProgramTest, WhatCannotWorkEndsWithOnePlainLine) {
  WriteSettings("flat", R"("size": [540, 0])");
  const std::pair<std::string, std::string> cases[] = {
      {"", "no display"},
      {"--size 540", "--size"},
      {"--size 0x960", "--size"},
      {"--size 540x960x2", "--size"},
      {"--size 540x99999999999", "--size"},
      {"--seed -1", "--seed"},
      {"--colour", "--colour"},
      {"--data-dir " + home.Path() + "/flat", "flat/settings.json"},
  };
  for (const auto& [arguments, complaint] : cases) {
    const auto [exitCode, output] = Process(Command(arguments, "-u DISPLAY")).Wait();
    EXPECT_EQ(exitCode, 1) << arguments;
    // The pattern has to match the whole output, so a second line, or a missing line end, fails.
    // The display is gone in every case, so a bad option or settings file must be reported instead
    // of that. 99999999999 is too large for a 32-bit number.
    EXPECT_THAT(output, AllOf(HasSubstr(complaint), testing::MatchesRegex("[^\n]*\n")));
  }
}

TEST_F(ProgramTest, OpensAWindowOfThePlayersSizeAndQuitsQuietlyOnASignal) {
  WriteSettings("threematch", R"("size": [300, 500])");
  // Command leaves DISPLAY alone here, so the display has to be up before the game starts and
  // outlive it.
  const VirtualDisplay display;
  // The settings give the size unless --size overrides them. The last size is halved on both
  // sides, which keeps its shape.
  const std::pair<std::string, std::string> cases[] = {
      {"", "300x500"},
      {"--size 400x700", "400x700"},
      {"--size 1152x2304", "576x1152"},  // Too tall for the display.
  };
  for (const auto& [arguments, size] : cases) {
    Process game(Command(arguments));
    EXPECT_THAT(display.OnGameWindow("getwindowgeometry"), HasSubstr(size));

    // Sent only once the window has answered. Left unhandled, SIGTERM would kill the process, so
    // exit code 0 shows an orderly end.
    game.Signal(SIGTERM);
    const auto [exitCode, output] = game.Wait();
    EXPECT_EQ(exitCode, 0);
    // The one line of a start-up that has got so far.
    EXPECT_THAT(output, testing::AnyOf("", "RegisterNotificationChannel\n"));
  }
}

}  // namespace
