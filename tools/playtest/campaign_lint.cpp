/*
 * Reduces each stage to keys that can be compared, then runs the checks over the numbered stages
 * and gathers their faults in one list. The keys come from small functions that turn a stage into
 * text or into a set: the texts come out the same for mirror images, and the sets drop order and
 * repeats. The checks share nothing but the list they append to, so their order decides only the
 * order of the faults. Coverage is checked only for a full campaign, since a partial one would be
 * blamed for stages still to come.
 */
#include "playtest/campaign_lint.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "engine/base/names.h"
#include "engine/io/fields.h"
#include "game/data/conveyer_belt_info.h"
#include "game/data/stage.h"
#include "game/editor/editor_grid.h"
#include "game/match/mission_goals.h"
#include "playtest/move_search.h"

namespace {

// Three in a row pass; the fourth makes the run a fault.
constexpr int kMostSameMissionsInARow = 3;
constexpr int kFewestOutlines = 60;
constexpr int kFewestOwnDropDirections = 25;

bool IsHole(const Pannels& cell) {
  return cell.Find(PanelType::Default_Empty) != nullptr;
}

// A belt's record, written the same whatever wrote it.
std::string LayerData(const PanelData& layer) {
  // Other layers keep their record as it stands, so for them any difference in the text makes a
  // different layout.
  if (layer.paneltype != PanelType::ConveyerBelt) return layer.addData;
  return ToJson(FromJson<ConveyerBeltInfo>(layer.addData, "addData"));
}

// One line for each cell: its piece and colour, then its layers in the order of the list, so the
// same layers in another order give another text. A cell with piece 1, colour 2 and no layers
// gives "1:2". Moves, missions and spawn rules are left out, so stages that differ only in those
// still share a layout.
std::string CellsText(const Stage& stage) {
  std::string text;
  for (int index = 0; index < MatchDefine::CellCount; ++index) {
    text += fmt::format("{}:{}", static_cast<int>(stage.items[index]),
                        static_cast<int>(stage.colors[index]));
    for (const PanelData& layer : stage.panels[index].listinfo) {
      text += fmt::format("|{}:{}:{}:{}", static_cast<int>(layer.paneltype), layer.defence,
                          layer.value, LayerData(layer));
    }
    text += '\n';
  }
  return text;
}

std::string OutlineText(const Stage& stage) {
  std::string text;
  for (const Pannels& cell : stage.panels) text += IsHole(cell) ? '_' : '#';
  return text;
}

// The same for a stage and its mirror images: the least of their texts. The stage is mirrored as
// the editor mirrors it, so that belts, cakes and steles are mirrored too.
template <class TextOf>
std::string MirroredKey(const Stage& stage, const TextOf& textOf) {
  // A copy, since the mirroring below changes the stage in place. Whichever of the four images a
  // stage starts from, the same four texts are compared. For a row of two cells, "_#" and "#_"
  // both give "#_", as '#' sorts before '_'.
  Stage mirrored = stage;
  std::string least = textOf(mirrored);
  // Left to right, then up and down as well, then up and down alone.
  for (const RotType mirror : {RotType::X, RotType::Y, RotType::X}) {
    RotStageCells(mirrored, mirror);
    least = std::min(least, textOf(mirrored));
  }
  return least;
}

std::string LayoutKey(const Stage& stage) {
  return MirroredKey(stage, CellsText);
}

std::string OutlineKey(const Stage& stage) {
  return MirroredKey(stage, OutlineText);
}

// As the game plays them: a board with steles asks for them without a word in the file.
std::set<MissionKind> MissionKinds(const Stage& stage) {
  // CompleteMissions works on a copy, so that the caller's stage stays as its file has it.
  Stage played = stage;
  CompleteMissions(played);
  std::set<MissionKind> kinds;
  for (const MissionInfo& mission : played.missionInfo) {
    // Only the kind is kept: asking for 10 of a thing or for 50 of it counts as the same mission.
    if (mission.kind != MissionKind::None) kinds.insert(mission.kind);
  }
  return kinds;
}

// Held on the board, or spawned: food of the kinds that the missions ask for.
std::set<ItemType> Pieces(const Stage& stage) {
  std::set<ItemType> pieces(stage.items.begin(), stage.items.end());
  const std::set<MissionKind> kinds = MissionKinds(stage);
  for (const EnumEntry& entry : EnumEntries<ItemType>()) {
    const auto type = static_cast<ItemType>(entry.value);
    if (stage.SpawnRuleOf(type).spawnCnt <= 0) continue;
    // A food with a spawn rule but no mission that asks for it is left out; other pieces need only
    // a spawn count above zero.
    if (!IsFood(type) || kinds.contains(FoodMissionKind(type))) pieces.insert(type);
  }
  return pieces;
}

std::set<PanelType> Layers(const Stage& stage) {
  std::set<PanelType> layers;
  for (const Pannels& cell : stage.panels) {
    for (const PanelData& layer : cell.listinfo) layers.insert(layer.paneltype);
  }
  return layers;
}

std::string Join(const std::vector<int>& stages) {
  return fmt::format("{}", fmt::join(stages, ", "));
}

void CheckMoves(const std::map<int, Stage>& stages, std::vector<CampaignFault>& faults) {
  for (const auto& [number, stage] : stages) {
    const int moves = stage.limit_Move;
    // Both ends of the range are allowed.
    if (moves >= MoveSearch::kFewestMoves && moves <= MoveSearch::kMostMoves) continue;
    faults.push_back({fmt::format("stage {} has {} moves, not {} to {}", number, moves,
                                  MoveSearch::kFewestMoves, MoveSearch::kMostMoves),
                      {number}});
  }
}

void CheckLayouts(const std::map<int, Stage>& stages, std::vector<CampaignFault>& faults) {
  std::map<std::string, int> firstOfLayout;
  for (const auto& [number, stage] : stages) {
    // emplace keeps the entry that is already there, so later copies are all reported against the
    // lowest stage number. If 4, 9 and 12 are alike, the faults name 4 and 9, then 4 and 12, but
    // not 9 and 12.
    const auto [first, isNew] = firstOfLayout.emplace(LayoutKey(stage), number);
    if (isNew) continue;
    faults.push_back(
        {fmt::format("stages {} and {} have the same layout, or mirrored", first->second, number),
         {first->second, number}});
  }
}

void CheckMissionRuns(const std::map<int, Stage>& stages, std::vector<CampaignFault>& faults) {
  std::vector<int> run;
  std::set<MissionKind> runKinds;
  // Reports the run as it stands and changes nothing, so the caller clears it afterwards. An empty
  // run is short enough to pass, which lets the first stage go through the same path as the
  // others.
  const auto endRun = [&] {
    if (static_cast<int>(run.size()) <= kMostSameMissionsInARow) return;
    faults.push_back({fmt::format("stages {} ask for the same kinds of mission, {} in a row",
                                  Join(run), run.size()),
                      run});
  };
  for (const auto& [number, stage] : stages) {
    std::set<MissionKind> kinds = MissionKinds(stage);
    // A gap in the numbers ends a run too: with 7 missing, stages 5, 6, 8 and 9 make two runs of
    // two and no fault. The old run has to be reported before it is cleared.
    if (run.empty() || kinds != runKinds || number != run.back() + 1) {
      endRun();
      run.clear();
      runKinds = std::move(kinds);
    }
    run.push_back(number);
  }
  // No later stage ends the last run, so it is reported here.
  endRun();
}

// Lists all the missing kinds in one fault. It names no stages, because the campaign as a whole
// lacks them.
template <class Kind>
void CheckOccurs(const std::set<Kind>& found, std::set<Kind> skipped, const char* what,
                 std::vector<CampaignFault>& faults) {
  std::vector<std::string_view> missing;
  for (const EnumEntry& entry : EnumEntries<Kind>()) {
    const auto kind = static_cast<Kind>(entry.value);
    if (!found.contains(kind) && !skipped.contains(kind)) missing.push_back(entry.name);
  }
  if (missing.empty()) return;
  faults.push_back({fmt::format("no stage {} {}", what, fmt::join(missing, ", ")), {}});
}

void CheckCoverage(const std::map<int, Stage>& stages, std::vector<CampaignFault>& faults) {
  std::set<std::string> outlines;
  std::set<PanelType> layers;
  std::set<ItemType> pieces;
  std::set<MissionKind> missions;
  int ownDropDirections = 0;
  for (const auto& [number, stage] : stages) {
    // Mirror images share a key, so a board and its reflection count as one outline.
    outlines.insert(OutlineKey(stage));
    layers.merge(Layers(stage));
    pieces.merge(Pieces(stage));
    missions.merge(MissionKinds(stage));
    ownDropDirections += stage.isUseGravity;
  }
  if (static_cast<int>(outlines.size()) < kFewestOutlines) {
    faults.push_back({fmt::format("the stages have {} board outlines, not {} or more",
                                  outlines.size(), kFewestOutlines),
                      {}});
  }
  if (ownDropDirections < kFewestOwnDropDirections) {
    faults.push_back({fmt::format("{} stages have drop directions of their own, not {} or more",
                                  ownDropDirections, kFewestOwnDropDirections),
                      {}});
  }
  CheckOccurs(layers, {}, "has the layers", faults);
  // Values in the skipped set are not reported when no stage has them.
  CheckOccurs(pieces, {ItemType::None, ItemType::CondItem_Last}, "holds or spawns", faults);
  CheckOccurs(missions, {MissionKind::None}, "asks for", faults);
}

}  // namespace

std::vector<CampaignFault> FindCampaignFaults(const std::map<int, Stage>& stages, int mapStages) {
  std::vector<CampaignFault> faults;
  CheckMoves(stages, faults);
  CheckLayouts(stages, faults);
  CheckMissionRuns(stages, faults);
  // Stage numbers are unique keys, so the right count with 1 as the first and `mapStages` as the
  // last leaves no gap. For a map of 3, the stages 1, 2 and 4 have the right count but end at 4,
  // so coverage waits. The test for empty comes before the first and last stages are read.
  const bool isComplete = static_cast<int>(stages.size()) == mapStages && !stages.empty() &&
                          stages.begin()->first == 1 && stages.rbegin()->first == mapStages;
  if (isComplete) CheckCoverage(stages, faults);
  return faults;
}
