// Keeps the stage's missions and its moves. A mission is counted at once, for the rules, and again
// when its icon has flown to the display.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "game/data/stage.h"
#include "game/match/match_types.h"

class Board;
class Item;

enum class MoveAddType { None, Continue };

class MissionManager : public Component {
 public:
  // The goal display has as many slots. A stage's further missions neither show nor count.
  static constexpr int MaxMissionCount = 4;

  static inline Handle<MissionManager> Instance;

  // At every stage start. Writes into the record the counts that follow from its board.
  void MissionSetting(Stage& stage);

  // After every accepted move.
  void MoveLimitApply();
  void MissionInterval();
  // The bonus show counts the moves down on the display only.
  void ApplyOfBonusTime(int remainmove);

  // A piece or layer, which shows at `target`, counts as one of that kind.
  void MissionApply(const SceneObject& target, MissionType type, MissionKind kind);
  void MissionApply_Stele(const SceneObject& target, SteleType steletype);
  // Raises a goal, even one that was reached.
  void MissionPlusCount(MissionType type, MissionKind kind, int cnt);
  // 0 when the stage has no such mission.
  int GetMissionLeftCnt(MissionKind kind) const;
  // The icons of the next wave of bursts start from their highest speed again.
  void SequenceInit() { oder_speed = {}; }

  bool CheckMissionClear() const;
  // Also sets m_FailType.
  bool CheckMissionFail();
  // Blows up the time bomb, if one is the cause.
  void MissionFailAnimation(Action complete);

  // Gives what the offer promised, and lets play go on.
  void ContinueBonus(GameContinueType continueType);
  // Shows the number, then adds the moves one by one.
  void MoveAddCnt(MoveAddType type, int add, Action endAction = nullptr);

  // Drops a food into the cell if one is due. `istop` says that the cell heads a chain, and is not
  // fed by a creator.
  bool CreatFoodItem(Board& bd, bool istop);

  // What is still needed, by the rules and as the display shows it. The index is the goal's slot.
  std::vector<MissionInfo> List_MsInfo_PC;
  std::vector<MissionInfo> List_MsInfo_UI;

  bool IsTimeBombOver = false;
  Handle<Item> TimeBombOver;
  FailType m_FailType = FailType::None;
  MoveAddType m_MoveAddtype = MoveAddType::None;

 private:
  void OnCreate() override { Instance = this; }

  void FoodSetting();
  void CreatFoodItemApply(ItemType type);

  // Counts one in the rules, and gives the goal's slot if there was an open goal.
  std::optional<int> CountOne(MissionKind kind);
  int NextSequence(int slot);
  void AddToDisplay(int slot, int cnt);

  Routine Co_FailAnimation(Action complete);
  Routine Co_AddMoves(int add, Action endAction);

  Stage* m_stage = nullptr;
  // For each slot, how many icons have set off before the next in this wave.
  std::array<int, MaxMissionCount> oder_speed{};

  // The foods that are still to be spawned.
  std::vector<MissionInfo> List_MsInfo_Food;
  bool food_Spawn = false;
  int food_Interval = 0;
  int food_SpawnCnt = 0;
};
