#include "playtest/campaign.h"

#include <limits>
#include <regex>

#include <gmock/gmock.h>

#include "engine/io/packed_text.h"
#include "engine/io/resources.h"
#include "playtest/command.h"

namespace {

using testing::AllOf;
using testing::Each;
using testing::Field;
using testing::Ge;
using testing::Gt;

using Record = Campaign::StageRecord;

std::vector<Record> PlayTo(Resources& content, int lastStage) {
  std::vector<Record> records;
  Campaign(content, /*seed=*/1).Play(lastStage, [&](const Record& record) {
    records.push_back(record);
  });
  return records;
}

// The sanitizers play five times slower; the optimised build plays every stage.
#ifdef __SANITIZE_ADDRESS__
constexpr int kMostStages = 100;
#else
constexpr int kMostStages = std::numeric_limits<int>::max();
#endif

// Every stage that ships is cleared in its turn, its tutorial followed, from the map.
TEST(CampaignTest, ANewPlayerClearsEveryStageInTurn) {
  Resources content(BuiltContentFolder());
  int lastStage = 0;
  while (lastStage < kMostStages &&
         ReadPackedText(content, "Data/Stage/" + std::to_string(lastStage + 1))) {
    ++lastStage;
  }
  ASSERT_GE(lastStage, 2);

  const std::vector<Record> records = PlayTo(content, lastStage);
  ASSERT_EQ(std::ssize(records), lastStage);
  for (int stage = 1; stage <= lastStage; ++stage) EXPECT_EQ(records[stage - 1].stage, stage);
  EXPECT_THAT(records,
              Each(AllOf(Field(&Record::attempts, Ge(1)), Field(&Record::residentMb, Gt(0)))));
}

// The second stage with two moves, one of them its tutorial's, or also with a goal that no play
// can meet.
void Reshape(Resources& content, const std::string& goal) {
  std::string stage = *ReadPackedText(content, "Data/Stage/2");
  stage = std::regex_replace(stage, std::regex(R"("limit_Move": *\d+)"), R"("limit_Move": 2)");
  stage = std::regex_replace(stage, std::regex(R"("count": *30)"), goal);
  AddPackedText(content, "Data/Stage/2", stage);
}

// The fail is played on with the continues that the stage gives for nothing.
TEST(CampaignTest, AFailIsPlayedOnWithAFreeContinue) {
  Resources content(BuiltContentFolder());
  Reshape(content, R"("count": 30)");
  const std::vector<Record> records = PlayTo(content, 2);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_GE(records[1].continues, 1);
}

// Once the free continues are spent, the stage is played again from the game-over window, up to
// the player's patience.
TEST(CampaignTest, AStageThatCannotBeClearedIsPlayedAgainAndThenGivenUp) {
  constexpr int kPatience = 2;
  Resources content(BuiltContentFolder());
  Reshape(content, R"("count": 999)");
  Campaign campaign(content, /*seed=*/1, kPatience);
  std::vector<int> cleared;
  EXPECT_THAT(
      [&] { campaign.Play(2, [&](const Record& record) { cleared.push_back(record.stage); }); },
      testing::ThrowsMessage<std::runtime_error>(
          testing::HasSubstr("2 attempts did not clear it")));
  EXPECT_THAT(cleared, testing::ElementsAre(1));
}

}  // namespace
