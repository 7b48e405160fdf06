/*
 * Gives a stage its defaults and answers questions about its spawning and missions. Constant
 * tables of member pointers link a kind of piece or mission to the Stage fields that belong to it,
 * so the constructor, the line accessors and the mission switches need no branch for each kind.
 * Reading and writing the many fields is left to VisitStageFields.
 */
#include "game/data/stage.h"

#include <stdexcept>

#include "engine/io/fields.h"
#include "game/data/stage_fields.h"

namespace {

// The pointers name members and not objects, so one constant table serves every Stage.
struct LineFields {
  ItemType type;
  SpawnLine Stage::*columns;
  SpawnLine Stage::*rows;
};

// A kind needs a row here before its spawn lines can be used. The constructor also walks this
// table to set the row defaults.
constexpr LineFields kLineFields[] = {
    {ItemType::Normal, &Stage::defaultSpawnLine, &Stage::defaultSpawnLineY},
    {ItemType::Misson_Food1, &Stage::foodSpawnLine, &Stage::foodSpawnLineY},
    {ItemType::Spiral, &Stage::SpiralSpawnLine, &Stage::SpiralSpawnLineY},
    {ItemType::Donut, &Stage::DonutSpawnLine, &Stage::DonutSpawnLineY},
    {ItemType::TimeBomb, &Stage::TimeBombSpawnLine, &Stage::TimeBombSpawnLineY},
    {ItemType::Mystery, &Stage::MysterySpawnLine, &Stage::MysterySpawnLineY},
    {ItemType::Chameleon, &Stage::ChameleonSpawnLine, &Stage::ChameleonSpawnLineY},
    {ItemType::Key, &Stage::KeySpawnLine, &Stage::KeySpawnLineY},
};

const LineFields& LineFieldsOf(ItemType type) {
  // All foods share one pair of lines: Misson_Food4 is looked up as Misson_Food1 and gives
  // foodSpawnLine.
  if (IsFood(type)) type = ItemType::Misson_Food1;
  for (const LineFields& fields : kLineFields) {
    if (fields.type == type) return fields;
  }
  // JellyBear ends here too: it has a spawn rule but no lines.
  throw std::logic_error("this kind of piece has no spawn lines");
}

// By MissionType, up to Stele.
constexpr bool Stage::*kMissionSwitches[] = {
    &Stage::isOrderNMission, &Stage::isOrderSMission, &Stage::isWaferMission,
    &Stage::isFoodMission,   &Stage::isBearMission,   &Stage::isIceCreamMission,
    &Stage::isJamMission,
};

}  // namespace

void ConveyerBeltInfo::Describe(Fields& field) {
  field("Type", Type);
  field("Dir_In", Dir_In);
  field("Dir_Out", Dir_Out);
  field("WaropIndex", WaropIndex);
}

void PanelData::Describe(Fields& field) {
  field("paneltype", paneltype);
  field("defence", defence);
  field("value", value);
  field("addData", addData);
}

// Gives the first layer of the type. The pointer leads into listinfo, so it must not be kept
// across changes to that list.
const PanelData* Pannels::Find(PanelType type) const {
  const auto layer = std::ranges::find(listinfo, type, &PanelData::paneltype);
  return layer == listinfo.end() ? nullptr : &*layer;
}

void Pannels::Describe(Fields& field) {
  field("listinfo", listinfo);
}

void MissionInfo::Describe(Fields& field) {
  field("type", type);
  field("kind", kind);
  field("count", count);
}

Stage::Stage() {
  items.fill(ItemType::Normal);
  colors.fill(ColorType::None);
  // With every row open, the column alone decides where pieces spawn until a stage closes some
  // rows, even when isUseGravity is set.
  for (const LineFields& fields : kLineFields) (this->*fields.rows).fill(true);
  JewelTreeItem.fill(ItemType::Line_X);
  JewelTreeItemColor.fill(ColorType::Rnd);
}

// Replaces all earlier directions: each cell of the board gets the single side U.
void Stage::CreateGravity() {
  DropDirs.assign(MatchDefine::CellCount, {DROP_DIR::U});
}

SpawnLine& Stage::ColumnLine(ItemType type) {
  return this->*LineFieldsOf(type).columns;
}

SpawnLine& Stage::RowLine(ItemType type) {
  return this->*LineFieldsOf(type).rows;
}

bool Stage::IsOnSpawnLine(ItemType type, int x, int y) const {
  const LineFields& fields = LineFieldsOf(type);
  // Rows count only with isUseGravity. Without it, a cell at x 3 and y 5 depends on column 3
  // alone.
  return (this->*fields.columns)[x] && (!isUseGravity || (this->*fields.rows)[y]);
}

// The values stand in the order least, most, interval, count. Foods and JellyBear have no field
// for the least, so theirs is 0. Kinds not listed get an empty rule.
SpawnRule Stage::SpawnRuleOf(ItemType type) const {
  if (IsFood(type)) return {0, food_MaxExist, food_Interval, food_SpawnCnt};
  switch (type) {
    using enum ItemType;
    case JellyBear: return {0, Bear_MaxExist, Bear_Interval, Bear_SpawnCnt};
    case Spiral: return {Spiral_MinExist, Spiral_MaxExist, Spiral_Interval, Spiral_SpawnCnt};
    case Donut: return {Donut_MinExist, Donut_MaxExist, Donut_Interval, Donut_SpawnCnt};
    case TimeBomb:
      return {TimeBomb_MinExist, TimeBomb_MaxExist, TimeBomb_Interval, TimeBomb_SpawnCnt};
    case Mystery: return {Mystery_MinExist, Mystery_MaxExist, Mystery_Interval, Mystery_SpawnCnt};
    case Chameleon:
      return {Chameleon_MinExist, Chameleon_MaxExist, Chameleon_Interval, Chameleon_SpawnCnt};
    case Key: return {Key_MinExist, Key_MaxExist, Key_Interval, Key_SpawnCnt};
    default: return {};
  }
}

bool Stage::HasMissionType(MissionType type) const {
  // Stele has no switch and always counts as present. It must be tested first, because its value 7
  // lies just past the table's last entry, Jam at 6.
  return type == MissionType::Stele || this->*kMissionSwitches[static_cast<int>(type)];
}

void Stage::SetMissionType(MissionType type, bool isOn) {
  // Switching Stele is ignored, so HasMissionType still gives true for it afterwards.
  if (type != MissionType::Stele) this->*kMissionSwitches[static_cast<int>(type)] = isOn;
}

void Stage::Describe(Fields& field) {
  VisitStageFields(*this, field);
}
