/*
 * Keeps the goals in two parallel lists: the one for the rules drops as soon as something is
 * counted, the one for the display when the icon's flight calls back. MissionSetting cuts and
 * copies both from the stage, so one index means the same goal in either list and in the wave
 * counters. It has to run before the other methods, which read the stage it stores.
 */
#include "game/match/mission_manager.h"

#include <algorithm>

#include "game/match/mission_goals.h"
#include "game/ui/hud/ui_three_match.h"

void MissionManager::MissionSetting(Stage& stage) {
  m_stage = &stage;
  m_FailType = FailType::None;
  m_MoveAddtype = MoveAddType::None;
  IsTimeBombOver = false;

  UI_ThreeMatch& display = *UI_ThreeMatch::Instance;
  display.MoveCountSetting(stage.limit_Move);
  display.ScoreUIInit();

  // Comes before the two steps below, because both read the goals' counts from the stage and would
  // otherwise take them unfinished.
  CompleteMissions(stage);
  FoodSetting();
  List_MsInfo_PC = stage.missionInfo;
  // A slot also indexes oder_speed, which has just this many entries.
  if (List_MsInfo_PC.size() > MaxMissionCount) List_MsInfo_PC.resize(MaxMissionCount);
  List_MsInfo_UI = List_MsInfo_PC;
  display.MissionInit(List_MsInfo_UI);
  SequenceInit();
}

void MissionManager::MissionApply(const SceneObject& target, MissionType type, MissionKind kind) {
  const auto slot = m_stage->HasMissionType(type) ? CountOne(kind) : std::nullopt;
  if (!slot) return;
  // Jam has no flying icon, so both lists drop within the same call.
  if (kind == MissionKind::Jam) return AddToDisplay(*slot, -1);

  const bool popsOut = type == MissionType::Food;
  StartRoutine(
      UI_ThreeMatch::Instance->GetMissionItemAnim(target, *slot, kind, NextSequence(*slot), popsOut,
                                                  [this, slot] { AddToDisplay(*slot, -1); }));
}

void MissionManager::MissionApply_Stele(const SceneObject& target, SteleType steletype) {
  const auto slot = CountOne(MissionKind::Stele);
  if (!slot) return;
  StartRoutine(UI_ThreeMatch::Instance->GetMissionItemAnim_Stele(
      target, *slot, NextSequence(*slot), steletype, [this, slot] { AddToDisplay(*slot, -1); }));
}

std::optional<int> MissionManager::CountOne(MissionKind kind) {
  const auto mission = std::ranges::find_if(List_MsInfo_PC, [kind](const MissionInfo& info) {
    // Skipping reached goals keeps a count from falling below zero, and lets a second goal of the
    // same kind fill up after the first.
    return info.kind == kind && info.count > 0;
  });
  if (mission == List_MsInfo_PC.end()) return std::nullopt;
  --mission->count;
  return mission - List_MsInfo_PC.begin();
}

int MissionManager::NextSequence(int slot) {
  constexpr int kSequenceLength = 6;
  // Gives the value from before the step: 0, 1 and so on to 5, then 0 again.
  return std::exchange(oder_speed[slot], (oder_speed[slot] + 1) % kSequenceLength);
}

void MissionManager::AddToDisplay(int slot, int cnt) {
  List_MsInfo_UI[slot].count += cnt;
  UI_ThreeMatch::Instance->MissionUpdate(slot, List_MsInfo_UI[slot]);
}

void MissionManager::MissionPlusCount(MissionType type, MissionKind kind, int cnt) {
  const auto mission = std::ranges::find(List_MsInfo_PC, kind, &MissionInfo::kind);
  if (!m_stage->HasMissionType(type) || mission == List_MsInfo_PC.end()) return;
  mission->count += cnt;
  AddToDisplay(static_cast<int>(mission - List_MsInfo_PC.begin()), cnt);
}

int MissionManager::GetMissionLeftCnt(MissionKind kind) const {
  const auto mission = std::ranges::find(List_MsInfo_PC, kind, &MissionInfo::kind);
  return mission == List_MsInfo_PC.end() ? 0 : mission->count;
}

// Reads the rules' list, so it can be true while the last icons are still flying. A stage without
// goals is clear at once.
bool MissionManager::CheckMissionClear() const {
  return std::ranges::all_of(List_MsInfo_PC,
                             [](const MissionInfo& info) { return info.count <= 0; });
}
