// What comes out of a mystery box and of a felled tree. A stage picks a row of each table; a row
// holds one weight for each outcome.
#pragma once

#include <array>

class Fields;

enum class MysterySettingType {
  Mystery_Basic,
  Mystery_Easy,
  Mystery_Normal,
  Mystery_Hard,
  Mystery_Candy,
  Mystery_Special,
  Mystery_Icecream,
  Mystery_IceCreamCreator,
  Mystery_Bear,
  Mystery_Empty,
};

enum class MysteryItemType {
  Normal,
  Line,
  Bomb,
  XLine,
  Rainbow,
  Normal_Ice,
  Line_Ice,
  Bomb_Ice,
  XLine_Ice,
  Rainbow_Ice,
  Bread1,
  Bread2,
  Bread3,
  Bread4,
  Bread5,
  IceCream,
  JellyBear,
  Spiral,
  TimeBomb,
  Normal_Lolly,
  Chameleon,
  Butterfly,
  Last,
};

enum class S_TreeSettingType { Basic, Easy, Normal, Hard, Last_Test };

enum class S_TreeItemType {
  Normal,
  Line_X,
  Line_Y,
  Line_C,
  Bomb,
  Rainbow,
  Donut,
  Spiral,
  JellyBear,
  TimeBomb,
  Mystery,
  Chameleon,
  JellyMon,
  Ghost,
  Key,
  Last,
};

// Whether the outcome is a piece and brings no layer: only those can ride a belt.
constexpr bool IsOnlyItem(MysteryItemType outcome) {
  using enum MysteryItemType;
  return outcome <= Rainbow || (outcome >= JellyBear && outcome != Normal_Lolly);
}

struct MysteryData {
  static constexpr int kRowCount = static_cast<int>(MysterySettingType::Mystery_Empty) + 1;
  using Row = std::array<int, static_cast<int>(MysteryItemType::Last)>;

  std::array<Row, kRowCount> List_Prob{};
  std::array<int, kRowCount> total{};
  std::array<int, kRowCount> totalonlyItem{};  // Of the outcomes that are IsOnlyItem.

  void InitTotal();
  void Describe(Fields& field);
};

struct S_TreeData {
  static constexpr int kRowCount = static_cast<int>(S_TreeSettingType::Last_Test) + 1;
  using Row = std::array<int, static_cast<int>(S_TreeItemType::Last)>;

  std::array<Row, kRowCount> List_Prob{};
  std::array<int, kRowCount> total{};

  void InitTotal();
  void Describe(Fields& field);
};
