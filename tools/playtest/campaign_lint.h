// Checks the game's stages together, as a campaign: every move limit lies within the range that
// the tuning searches, no two stages share a layout, even mirrored, and the missions vary. Once
// the map has all its stages, the campaign as a whole must also show enough board outlines and
// stages with drop directions of their own, and every layer, piece and mission somewhere.
#pragma once

#include <map>
#include <string>
#include <vector>

struct Stage;

struct CampaignFault {
  // Names the stages.
  std::string what;
  std::vector<int> stages;
};

// The stages by number; `mapStages` is how many the map has.
std::vector<CampaignFault> FindCampaignFaults(const std::map<int, Stage>& stages, int mapStages);
