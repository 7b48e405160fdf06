// The kinds of a cell's layers. Stage files store them by name; the value gives a layer its depth.
#pragma once

enum class PanelType {
  JellyBearStart = -33,
  FoodArrive = -32,
  Warp_Out = -31,
  Warp_In = -30,

  Creator_Key_TimeBomb = -28,
  Creator_Key_Food = -27,
  Creator_Key = -26,
  Creator_Sprial_TimeBomb = -25,
  Creator_Food_TimeBomb = -24,
  Creator_Food_Sprial = -23,
  Creator_TimeBomb = -22,
  Creator_Sprial = -21,
  Creator_Food = -20,

  Bottle_Cage = -12,
  Ice_Cage = -11,
  Lolly_Cage = -10,

  Fixed_Block = 19,
  Bread_Block = 20,
  IceCream_Creator = 21,
  IceCream_Block = 22,
  ConveyerBelt = 23,
  Cake_A = 24,  // A to D: top left, top right, bottom left, bottom right.
  Cake_B = 25,
  Cake_C = 26,
  Cake_D = 27,
  Cracker = 28,
  S_Tree = 29,
  MagicColor = 30,
  Ring = 31,
  JewelTree_A = 32,
  JewelTree_B = 33,
  JewelTree_C = 34,
  JewelTree_D = 35,

  Jam = 79,
  Wafer_floor = 80,
  Stele_Hide = 81,
  Stele = 82,

  Creator_Empty = 90,
  Default_Full = 100,
  Default_Empty = 101,
};

// Width by height. A stele's layer holds its shape in place of hit points.
enum class SteleType { Stele_2X1 = 1, Stele_1X2, Stele_2X2, Stele_3X2, Stele_2X3 };

// The dispensers of food, spirals, time bombs and keys; Creator_Empty is not one of them.
constexpr bool IsCreator(PanelType type) {
  return type >= PanelType::Creator_Key_TimeBomb && type <= PanelType::Creator_Food;
}

constexpr bool IsCake(PanelType type) {
  return type >= PanelType::Cake_A && type <= PanelType::Cake_D;
}

constexpr bool IsJewelTree(PanelType type) {
  return type >= PanelType::JewelTree_A && type <= PanelType::JewelTree_D;
}
