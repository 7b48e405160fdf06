// The families of missions and the things that they count. Stage files store them by name.
#pragma once

#include "game/data/item_types.h"

enum class MissionType { OrderN, OrderS, Wafer, Food, Bear, IceCream, Jam, Stele };

enum class MissionKind {
  None,

  Red,
  Yellow,
  Green,
  Blue,
  Purple,
  Orange,
  Donut,
  Spiral,
  Bread,
  LollyCage,
  IceCage,
  Cracker,
  Bottle,
  S_Tree,

  Line,
  Line_Line,
  Cross,
  Cross_Line,
  Cross_Cross,
  Bomb,
  Bomb_Line,
  Bomb_Cross,
  Bomb_Bomb,
  Rainbow,
  Rainbow_Line,
  Rainbow_Cross,
  Rainbow_Bomb,
  Rainbow_Rainbow,
  TimeBomb,

  Wafer,

  StrawberryCake,
  ChocolatePiece,
  MintCake,
  Parfait,
  WhiteCake,
  Hamburger,

  Bear,
  IceCream,
  Jam,
  Stele,
};

// Colours and foods stand in the same order among the pieces as here.
constexpr MissionKind ColorMissionKind(ColorType color) {
  return static_cast<MissionKind>(color);
}

constexpr int kFoodKindOffset =
    static_cast<int>(ItemType::Misson_Food1) - static_cast<int>(MissionKind::StrawberryCake);

constexpr MissionKind FoodMissionKind(ItemType food) {
  return static_cast<MissionKind>(static_cast<int>(food) - kFoodKindOffset);
}

constexpr ItemType FoodItemType(MissionKind food) {
  return static_cast<ItemType>(static_cast<int>(food) + kFoodKindOffset);
}
