/*
 * Fills in how much each mission of a stage asks for, by counting what lies on its board.
 * CompleteMissions first adds a goal for steles that the record doesn't list, then passes each
 * mission through CountOnBoard, which picks the way to count. The results are written into the
 * stage itself, over the counts from the record. Jam goals look up panel types in PanelManager, so
 * its instance must exist by then.
 */
#include "game/match/mission_goals.h"

#include <algorithm>

#include "game/data/stage.h"
#include "game/panels/panel.h"
#include "game/panels/panel_manager.h"

namespace {

// The goals that count every hit point of a layer.
struct LayerGoal {
  MissionKind kind;
  PanelType layer;
};

constexpr LayerGoal kOrderLayers[] = {{MissionKind::Bread, PanelType::Bread_Block},
                                      {MissionKind::LollyCage, PanelType::Lolly_Cage},
                                      {MissionKind::IceCage, PanelType::Ice_Cage},
                                      {MissionKind::Bottle, PanelType::Bottle_Cage},
                                      {MissionKind::S_Tree, PanelType::S_Tree}};

// The sum of `worth(layer, cell index)` over the layers of that type.
template <class Worth>
int SumLayers(const Stage& stage, PanelType type, Worth worth) {
  int sum = 0;
  for (int index = 0; index < MatchDefine::CellCount; ++index) {
    for (const PanelData& layer : stage.panels[index].listinfo) {
      if (layer.paneltype == type) sum += worth(layer, index);
    }
  }
  return sum;
}

// Adds up hit points, with a negative defence taken as 0: layers of 3, 1 and -1 make 4.
int CheckPanelCnt(const Stage& stage, PanelType type) {
  return SumLayers(stage, type,
                   [](const PanelData& layer, int) { return std::max(layer.defence, 0); });
}

// Counts layers whatever their defence, so one with 3 hit points adds 1.
int CheckPanelCnt_NotDef(const Stage& stage, PanelType type) {
  return SumLayers(stage, type, [](const PanelData&, int) { return 1; });
}

bool KeepsJamOut(const PanelData& layer) {
  // These two are settled without the panel table. A cell that has jam already is no longer a
  // goal.
  if (layer.paneltype == PanelType::Default_Empty || layer.paneltype == PanelType::Jam) return true;
  const Panel& info = PanelManager::Instance->GetPanelInfo(layer.paneltype);
  // A layer that can be destroyed doesn't keep jam out. A lasting one does, unless both of the
  // other flags are set.
  return !info.PanelDestroy && !(info.ItemExist && info.TogetherMission);
}

int CheckNotJamBoard(const Stage& stage) {
  return static_cast<int>(std::ranges::count_if(stage.panels, [](const Pannels& cell) {
    // One layer that keeps jam out rules out the whole cell, and so does having no layers at all.
    return !cell.listinfo.empty() && std::ranges::none_of(cell.listinfo, KeepsJamOut);
  }));
}

int CountOnBoard(const Stage& stage, const MissionInfo& mission) {
  switch (mission.type) {
    case MissionType::Wafer: return CheckPanelCnt(stage, PanelType::Wafer_floor);
    case MissionType::IceCream: return CheckPanelCnt(stage, PanelType::IceCream_Block);
    case MissionType::Jam: return CheckNotJamBoard(stage);
    case MissionType::OrderS:
      if (mission.kind != MissionKind::TimeBomb) break;
      return static_cast<int>(std::ranges::count(stage.items, ItemType::TimeBomb));
    case MissionType::OrderN:
      if (mission.kind == MissionKind::Cracker)
        return CheckPanelCnt_NotDef(stage, PanelType::Cracker);
      for (const LayerGoal& goal : kOrderLayers) {
        if (goal.kind == mission.kind) return CheckPanelCnt(stage, goal.layer);
      }
      break;
    default: break;
  }
  // Reached by goals that can't be read off the board, which keep the count they came with.
  return mission.count;
}

}  // namespace

void CompleteMissions(Stage& stage) {
  auto& missions = stage.missionInfo;
  const int steles = SumLayers(stage, PanelType::Stele, [](const PanelData& layer, int index) {
    // A layer counts only in the cell whose index is its value. If cells 12 and 13 both hold a
    // layer with value 12, they add 1, not 2.
    return layer.value == index;
  });
  // Checking for an existing goal also keeps a second call from adding another.
  if (steles > 0 && std::ranges::count(missions, MissionType::Stele, &MissionInfo::type) == 0) {
    missions.insert(missions.begin(), {MissionType::Stele, MissionKind::Stele, steles});
  }
  for (MissionInfo& mission : missions) {
    if (stage.HasMissionType(mission.type)) mission.count = CountOnBoard(stage, mission);
  }
}
