// A stage as its file describes it. The fields' names are the file's keys, and a key that is
// missing or null keeps the default given here. Play changes the record, so each start loads it
// anew.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/core/match_define.h"
#include "game/data/conveyer_belt_info.h"
#include "game/data/directions.h"
#include "game/data/item_types.h"
#include "game/data/mission_types.h"
#include "game/data/panel_types.h"
#include "game/data/weight_tables.h"

class Fields;

enum class DifficultyType { Unknown, Easy, Normal, Hard };

// One layer of a cell.
struct PanelData {
  PanelType paneltype{};
  int defence = 0;        // Hit points; the ColorType of a cracker or ring; a stele's SteleType.
  int value = 0;          // The index of a stele's top left cell; a warp's pair number.
  std::string addData{};  // A belt's ConveyerBeltInfo, as JSON.

  void Describe(Fields& field);
};

// A cell's layers, from the bottom up.
struct Pannels {
  std::vector<PanelData> listinfo;

  // The lowest layer of the type, or null.
  const PanelData* Find(PanelType type) const;
  void Describe(Fields& field);
};

struct MissionInfo {
  MissionType type = MissionType::OrderN;
  MissionKind kind = MissionKind::None;
  int count = 0;

  void Describe(Fields& field);
};

// How many pieces of a kind may come, and how often.
struct SpawnRule {
  int minExist = 0;  // While fewer are alive, spawnCnt sets no limit.
  int maxExist = 0;
  int interval = 0;  // In moves.
  int spawnCnt = 0;  // For each interval.
};

// For each column, or each row: whether new pieces may enter there.
using SpawnLine = std::array<bool, MatchDefine::MaxX>;

struct Stage {
  static constexpr int kJewelCount = 4;

  // By cell index, x + 9y.
  template <class T>
  using Cells = std::array<T, MatchDefine::CellCount>;

  Stage();

  // Feeds every cell from above: for a stage with no directions of its own.
  void CreateGravity();

  // The spawn fields by kind of piece. Lines exist for Normal, the foods (which share theirs),
  // Spiral, Donut, TimeBomb, Mystery, Chameleon and Key, and asking for another's is a logic_error.
  // A kind with no rule has one of zeros.
  SpawnLine& ColumnLine(ItemType type);
  SpawnLine& RowLine(ItemType type);
  bool IsOnSpawnLine(ItemType type, int x, int y) const;
  SpawnRule SpawnRuleOf(ItemType type) const;

  // A family's switch. Steles have none: they always count.
  bool HasMissionType(MissionType type) const;
  void SetMissionType(MissionType type, bool isOn);

  void Describe(Fields& field);

  std::vector<std::vector<DROP_DIR>> DropDirs;
  bool isUseGravity = false;  // The stage has its own DropDirs, and its row lines count.
  Cells<Pannels> panels;
  Cells<ItemType> items;    // All Normal.
  Cells<ColorType> colors;  // All None.
  std::vector<int> focus;

  // All off.
  SpawnLine defaultSpawnLine{}, foodSpawnLine{}, SpiralSpawnLine{}, DonutSpawnLine{},
      TimeBombSpawnLine{}, MysterySpawnLine{}, ChameleonSpawnLine{}, KeySpawnLine{};
  // All on.
  SpawnLine defaultSpawnLineY, foodSpawnLineY, SpiralSpawnLineY, DonutSpawnLineY,
      TimeBombSpawnLineY, MysterySpawnLineY, ChameleonSpawnLineY, KeySpawnLineY;

  std::array<bool, MatchDefine::MaxColor> appearColor{};
  int64_t scoreStar1 = 0, scoreStar2 = 0, scoreStar3 = 0;
  int limit_Move = 0;

  MissionType missionType = MissionType::OrderN;  // Only stored.
  bool isOrderNMission = false, isOrderSMission = false, isWaferMission = false,
       isFoodMission = false, isBearMission = false, isIceCreamMission = false,
       isJamMission = false;
  std::vector<MissionInfo> missionInfo;

  int food_MaxExist = 0, food_Interval = 0, food_SpawnCnt = 0;
  int Spiral_MinExist = 0, Spiral_MaxExist = 0, Spiral_Interval = 0, Spiral_SpawnCnt = 0;
  int Donut_MinExist = 0, Donut_MaxExist = 0, Donut_Interval = 0, Donut_SpawnCnt = 0;
  int TimeBomb_MinExist = 0, TimeBomb_MaxExist = 0, TimeBomb_Interval = 0, TimeBomb_SpawnCnt = 0;
  int TimeBomb_FirstCount = 15;
  int Bear_MaxExist = 0, Bear_Interval = 0, Bear_SpawnCnt = 0;
  int IceCream_Interval = 1, IceCreamCreator_Interval = 1;
  MysterySettingType Mystery_SettingType = MysterySettingType::Mystery_Basic;
  int Mystery_MinExist = 0, Mystery_MaxExist = 0, Mystery_Interval = 0, Mystery_SpawnCnt = 0;
  int Chameleon_MinExist = 0, Chameleon_MaxExist = 0, Chameleon_Interval = 0,
      Chameleon_SpawnCnt = 0;
  int Key_MinExist = 0, Key_MaxExist = 0, Key_Interval = 0, Key_SpawnCnt = 0;

  S_TreeSettingType S_Tree_SettingType = S_TreeSettingType::Basic;
  std::array<ItemType, kJewelCount> JewelTreeItem;        // All Line_X.
  std::array<ColorType, kJewelCount> JewelTreeItemColor;  // All Rnd.

  DifficultyType difficultyType = DifficultyType::Unknown;  // Only stored.
  std::optional<std::string> serialKey;                     // Only stored.
  ItemType hintItemType = ItemType::None;
  ColorType hintColorType = ColorType::None;
};
