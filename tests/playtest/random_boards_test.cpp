/*
 * Plays generated boards with a random bot and fails when one leaves it stuck, then looks through
 * a fixed run of boards for kinds of piece and layer that the generator has lost. Both tests know
 * a board by its seed alone, so a failure can be repeated from the seed and the moves that the
 * message prints.
 */
#include <cstdlib>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/io/fields.h"
#include "playtest/bot.h"
#include "playtest/random_stage.h"
#include "playtest/stage_argument.h"
#include "support/stage_test.h"

namespace {

// A sample that is soon played; more come from the environment, such as
// THREEMATCH_RANDOM_BOARDS=2000.
constexpr int kSampleBoards = 30;

// Without the variable the sample's size applies; a value of 0 plays no board.
int BoardCount() {
  const char* count = std::getenv("THREEMATCH_RANDOM_BOARDS");
  return count ? std::atoi(count) : kSampleBoards;
}

std::string SeedName(int seed) {
  return fmt::format("random:{}", seed);
}

using RandomBoardsTest = StageTest;

TEST_F(RandomBoardsTest, TheRandomBotIsNeverStuck) {
  for (int board = 0, count = BoardCount(); board < count; ++board) {
    const NamedStage stage = LoadNamedStage(resources, SeedName(board));
    // Set before the stage starts and printed as --seed below, so that the printed command repeats
    // the same run.
    seed = board;
    StartStage(stage.record);
    Bot bot(*this, Policy::Random);
    EXPECT_NE(bot.PlayToEnd(), RunEnd::Stuck)
        << fmt::format("{}\n  playtest moves {} --seed {} {}\n{}", fmt::join(bot.Faults(), "; "),
                       stage.Name(), board, fmt::join(bot.Actions(), " "), stage.sketch);
    // One fixture plays all the boards, so each game ends before the next starts.
    Quit();
  }
}

// A kind that the generator lost would never be played.
TEST_F(RandomBoardsTest, TheBoardsHoldEveryKindOfPieceAndLayer) {
  constexpr int kBoards = 200;
  constexpr std::array kNoPieces = {ItemType::None, ItemType::CondItem_Last};
  // Starts with the name of each kind and loses those that turn up, so a failure lists just the
  // kinds that never came.
  std::set<std::string> missing;
  for (const EnumEntry& entry : EnumEntries<ItemType>()) {
    const auto type = static_cast<ItemType>(entry.value);
    if (std::ranges::count(kNoPieces, type) == 0) missing.insert(std::string(entry.name));
  }
  for (const EnumEntry& entry : EnumEntries<PanelType>()) missing.insert(std::string(entry.name));

  bool hasOwnDrops = false;
  for (int board = 0; board < kBoards; ++board) {
    const Stage stage = LoadNamedStage(resources, SeedName(board)).record;
    hasOwnDrops |= stage.isUseGravity;
    for (int cell = 0; cell < MatchDefine::CellCount; ++cell) {
      missing.erase(std::string(EnumName(stage.items[cell])));
      for (const PanelData& layer : stage.panels[cell].listinfo) {
        missing.erase(std::string(EnumName(layer.paneltype)));
      }
    }
  }
  EXPECT_THAT(missing, testing::IsEmpty());
  EXPECT_TRUE(hasOwnDrops);
}

}  // namespace
