/*
 * Covers boards at random with special pieces and plain ones, and lets a random bot play each for
 * 20 moves, failing when it gets stuck. A failure prints the run's seed, the whole sketch and the
 * bot's faults.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "playtest/bot.h"
#include "sketch/sketch.h"
#include "support/stage_test.h"

namespace {

using SpecialBoardsTest = StageTest;

// Every ability and pair of them that such boards bring about must leave the board sound.
TEST_F(SpecialBoardsTest, TheRandomBotIsNeverStuckOnBoardsFullOfSpecialPieces) {
  constexpr int kRuns = 40;
  constexpr std::array kSpecials = {".-", ".|", ".x", ".*", ".fly", "rainbow", "ghost"};
  // One generator with a fixed seed draws all the sketches, so that each test run meets the same
  // boards.
  Random random(11);
  for (int run = 0; run < kRuns; ++run) {
    std::string sketch = "moves 20\n";
    for (int y = 0; y < MatchDefine::MaxY; ++y) {
      for (int x = 0; x < MatchDefine::MaxX; ++x) {
        sketch += random.Range(0, 2) == 0 ? "." : random.Pick(kSpecials);
        sketch += ' ';
      }
      sketch += '\n';
    }
    seed = run;
    StartStage(SketchStage(sketch));
    Bot bot(*this, Policy::Random);
    EXPECT_NE(bot.PlayToEnd(), RunEnd::Stuck)
        << "seed " << run << "\n"
        << sketch << fmt::format("{}", fmt::join(bot.Faults(), "; "));
    Quit();
  }
}

}  // namespace
