/*
 * Works out how far to go, plays the campaign there, and turns an exception from it into a message
 * and a fault status.
 */
#include "playtest/campaign_command.h"

#include <fmt/core.h>

#include "engine/io/fields.h"
#include "game/data/data_manager.h"
#include "playtest/campaign.h"
#include "playtest/stage_argument.h"

namespace {

struct StageLine {
  void Describe(Fields& field) {
    field("stage", record.stage);
    field("attempts", record.attempts);
    field("continues", record.continues);
    field("rss_mb", record.residentMb);
  }

  Campaign::StageRecord record;
};

// Counts up from 1 to the first stage that does not load: if 1 to 300 load and 301 does not, it
// gives 300.
int LastStage(Resources& content) {
  int last = 0;
  while (DataManager::LoadStage(content, last + 1)) ++last;
  return last;
}

}  // namespace

ExitStatus CampaignCommand::Run(const CommonOptions& common) const {
  Resources content(common.contentFolder);
  int lastStage = LastStage(content);
  if (!to.empty()) {
    const NamedStage stage = LoadNamedStage(content, to);
    // Thrown outside the try block below, so a refused argument reaches the caller and is not
    // reported as a fault.
    if (!stage.path.empty()) throw Refusal("the campaign goes only to the game's own stages");
    lastStage = stage.number;
  }

  Campaign campaign(content, common.seed);
  int reached = 0;
  try {
    campaign.Play(lastStage, [&reached](const Campaign::StageRecord& record) {
      reached = record.stage;
      PrintResult(ToJson(StageLine{record}));
    });
  } catch (const std::exception& error) {
    // The last cleared stage plus one: after stage 4 is recorded, a fault names stage 5, even one
    // met while leaving the result window of stage 4.
    fmt::print(stderr, "fault at stage {}: {}\n", reached + 1, error.what());
    return ExitStatus::Fault;
  }
  return ExitStatus::Sound;
}
