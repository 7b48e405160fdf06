// The keys of a stage file, in the file's order: the one list behind reading and writing a stage.
#pragma once

// Calls field(key, value) for each field of a Stage, which may be const.
template <class AnyStage, class Visitor>
void VisitStageFields(AnyStage& stage, Visitor&& field) {
  // The calls run in this order, which is therefore the order FormatStage writes. The visitor gets
  // the member itself, const when the stage is const, so it can fill the field in place. A new
  // field of Stage needs its own line here, or it is never written.
  field("DropDirs", stage.DropDirs);
  // Visited after DropDirs, so a visitor that needs the switch earlier has to take it from the
  // stage, as FormatStage does.
  field("isUseGravity", stage.isUseGravity);
  field("panels", stage.panels);
  field("items", stage.items);
  field("colors", stage.colors);
  // A list of cell indices of any length; CheckStage refuses an index that is off the board.
  field("focus", stage.focus);

  // These column lines are written for every stage, with or without isUseGravity.
  field("defaultSpawnLine", stage.defaultSpawnLine);
  field("foodSpawnLine", stage.foodSpawnLine);
  field("SpiralSpawnLine", stage.SpiralSpawnLine);
  field("DonutSpawnLine", stage.DonutSpawnLine);
  field("TimeBombSpawnLine", stage.TimeBombSpawnLine);
  field("MysterySpawnLine", stage.MysterySpawnLine);
  field("ChameleonSpawnLine", stage.ChameleonSpawnLine);
  field("KeySpawnLine", stage.KeySpawnLine);

  // FormatStage recognises the row lines by the ending SpawnLineY. A new one must keep that ending
  // to be written as null while isUseGravity is off.
  field("defaultSpawnLineY", stage.defaultSpawnLineY);
  field("foodSpawnLineY", stage.foodSpawnLineY);
  field("SpiralSpawnLineY", stage.SpiralSpawnLineY);
  field("DonutSpawnLineY", stage.DonutSpawnLineY);
  field("TimeBombSpawnLineY", stage.TimeBombSpawnLineY);
  field("MysterySpawnLineY", stage.MysterySpawnLineY);
  field("ChameleonSpawnLineY", stage.ChameleonSpawnLineY);
  field("KeySpawnLineY", stage.KeySpawnLineY);

  // CheckStage refuses a stage in which none of these is on.
  field("appearColor", stage.appearColor);
  // The star scores are int64_t while the counts are int, so a visitor has to accept both.
  field("scoreStar1", stage.scoreStar1);
  field("scoreStar2", stage.scoreStar2);
  field("scoreStar3", stage.scoreStar3);
  field("limit_Move", stage.limit_Move);

  field("missionType", stage.missionType);
  field("isOrderNMission", stage.isOrderNMission);
  field("isOrderSMission", stage.isOrderSMission);
  field("isWaferMission", stage.isWaferMission);
  field("isFoodMission", stage.isFoodMission);
  field("isBearMission", stage.isBearMission);
  field("isIceCreamMission", stage.isIceCreamMission);
  field("isJamMission", stage.isJamMission);
  // FormatStage gives each mission a line of its own, and writes [] when there are none.
  field("missionInfo", stage.missionInfo);

  // Food and Bear have no MinExist member, so they have no key for it either.
  field("food_MaxExist", stage.food_MaxExist);
  field("food_Interval", stage.food_Interval);
  field("food_SpawnCnt", stage.food_SpawnCnt);
  field("Spiral_MinExist", stage.Spiral_MinExist);
  field("Spiral_MaxExist", stage.Spiral_MaxExist);
  field("Spiral_Interval", stage.Spiral_Interval);
  field("Spiral_SpawnCnt", stage.Spiral_SpawnCnt);
  field("Donut_MinExist", stage.Donut_MinExist);
  field("Donut_MaxExist", stage.Donut_MaxExist);
  field("Donut_Interval", stage.Donut_Interval);
  field("Donut_SpawnCnt", stage.Donut_SpawnCnt);
  field("TimeBomb_MinExist", stage.TimeBomb_MinExist);
  field("TimeBomb_MaxExist", stage.TimeBomb_MaxExist);
  field("TimeBomb_Interval", stage.TimeBomb_Interval);
  field("TimeBomb_SpawnCnt", stage.TimeBomb_SpawnCnt);
  // A file without this key gets 15 rather than zero.
  field("TimeBomb_FirstCount", stage.TimeBomb_FirstCount);
  field("Bear_MaxExist", stage.Bear_MaxExist);
  field("Bear_Interval", stage.Bear_Interval);
  field("Bear_SpawnCnt", stage.Bear_SpawnCnt);
  // These two default to 1, while the other intervals default to 0.
  field("IceCream_Interval", stage.IceCream_Interval);
  field("IceCreamCreator_Interval", stage.IceCreamCreator_Interval);
  field("Mystery_SettingType", stage.Mystery_SettingType);
  field("Mystery_MinExist", stage.Mystery_MinExist);
  field("Mystery_MaxExist", stage.Mystery_MaxExist);
  field("Mystery_Interval", stage.Mystery_Interval);
  field("Mystery_SpawnCnt", stage.Mystery_SpawnCnt);
  field("Chameleon_MinExist", stage.Chameleon_MinExist);
  field("Chameleon_MaxExist", stage.Chameleon_MaxExist);
  field("Chameleon_Interval", stage.Chameleon_Interval);
  field("Chameleon_SpawnCnt", stage.Chameleon_SpawnCnt);
  field("Key_MinExist", stage.Key_MinExist);
  field("Key_MaxExist", stage.Key_MaxExist);
  field("Key_Interval", stage.Key_Interval);
  field("Key_SpawnCnt", stage.Key_SpawnCnt);

  field("S_Tree_SettingType", stage.S_Tree_SettingType);
  // The pieces are checked only when the board holds a JewelTree_A.
  field("JewelTreeItem", stage.JewelTreeItem);
  field("JewelTreeItemColor", stage.JewelTreeItemColor);
  field("difficultyType", stage.difficultyType);
  // The one optional member, so a visitor must cope with a value that is absent.
  field("serialKey", stage.serialKey);
  field("hintItemType", stage.hintItemType);
  field("hintColorType", stage.hintColorType);
}
