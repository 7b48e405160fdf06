// `playtest campaign`: a new player plays the map from the first launch (campaign.h). A line for
// each stage as it is cleared, with the process's resident memory then:
//
//   {"stage": 3, "attempts": 2, "continues": 1, "rss_mb": 96}
//
// A stage that is not cleared, or a game that does not get on, is a fault.
#pragma once

#include <string>

#include "playtest/command.h"

struct CampaignCommand {
  ExitStatus Run(const CommonOptions& common) const;

  // Empty for the last stage that there is.
  std::string to;
};
