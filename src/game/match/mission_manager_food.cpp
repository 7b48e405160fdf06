// When the foods of a food mission come onto the board: so many in an interval, so many at a time,
// and of each kind no more than its goal.

#include <algorithm>

#include "engine/engine.h"
#include "game/board/board.h"
#include "game/items/blocker_items.h"
#include "game/match/mission_manager.h"

// The old state goes before the early return, so that a stage without foods inherits none from the
// one before.
void MissionManager::FoodSetting() {
  List_MsInfo_Food.clear();
  food_Spawn = false;
  food_Interval = food_SpawnCnt = 0;
  if (!m_stage->isFoodMission) return;

  for (const MissionInfo& mission : m_stage->missionInfo) {
    if (mission.type == MissionType::Food) List_MsInfo_Food.push_back(mission);
  }
  // Foods the stage places at the start are booked like dropped ones: a goal of 5 with 2 on the
  // board leaves 3 to come.
  for (const ItemType type : m_stage->items) {
    if (IsFood(type)) CreatFoodItemApply(type);
  }
}

void MissionManager::MissionInterval() {
  if (!m_stage->isFoodMission) return;
  // The counters restart at the first call after a spawn, not at the spawn itself, so more foods
  // can drop in between, up to food_SpawnCnt.
  if (std::exchange(food_Spawn, false)) food_Interval = food_SpawnCnt = 0;
  // The wait stands still while the board holds its fill of foods. With an interval of 3, the call
  // that resets already counts 1, and two more make the next food due.
  if (FoodItem::m_Count < m_stage->food_MaxExist) ++food_Interval;
}

bool MissionManager::CreatFoodItem(Board& bd, bool istop) {
  const Stage& stage = *m_stage;
  if (!stage.isFoodMission) return false;
  if (istop && !stage.IsOnSpawnLine(ItemType::Misson_Food1, bd.X, bd.Y)) return false;
  if (FoodItem::m_Count >= stage.food_MaxExist || food_Interval < stage.food_Interval ||
      food_SpawnCnt >= stage.food_SpawnCnt) {
    return false;
  }

  // An open goal enters once however much it lacks, so one with 9 left weighs no more than one
  // with 1.
  std::vector<ItemType> due;
  for (const MissionInfo& mission : List_MsInfo_Food) {
    if (mission.count > 0) due.push_back(FoodItemType(mission.kind));
  }
  if (due.empty()) return false;

  const ItemType type = GameRandom().Pick(due);
  bd.GenItem(type, ColorType::None, {.falling = true});
  CreatFoodItemApply(type);
  return true;
}

void MissionManager::CreatFoodItemApply(ItemType type) {
  food_Spawn = true;
  ++food_SpawnCnt;
  const auto mission = std::ranges::find_if(List_MsInfo_Food, [type](const MissionInfo& info) {
    return info.kind == FoodMissionKind(type) && info.count > 0;
  });
  if (mission != List_MsInfo_Food.end()) --mission->count;
}
