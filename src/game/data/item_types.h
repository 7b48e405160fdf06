// The kinds and colours of pieces. Stage files store them by name.
#pragma once

enum class ItemType {
  None = -1,
  Normal = 0,
  Butterfly = 1,
  Line_X = 2,
  Line_Y = 3,
  Line_C = 4,
  Bomb = 5,
  Rainbow = 6,
  CondItem_Last = 7,  // No piece: the end of the kinds that a match can make.
  Donut = 20,
  Spiral = 21,
  JellyBear = 22,
  TimeBomb = 23,
  Mystery = 30,
  Chameleon = 31,
  JellyMon = 35,
  Ghost = 36,
  Key = 40,
  BonusCross = 90,
  BonusBomb = 91,
  Misson_Food1 = 100,
  Misson_Food2,
  Misson_Food3,
  Misson_Food4,
  Misson_Food5,
  Misson_Food6,
};

// Rnd asks for one of the stage's colours, drawn when the piece is made.
enum class ColorType { None, RED, YELLOW, GREEN, BLUE, PURPLE, ORANGE, Rnd };

constexpr bool IsFood(ItemType type) {
  return type >= ItemType::Misson_Food1 && type <= ItemType::Misson_Food6;
}

// Whether pieces of the kind come in the six colours.
constexpr bool HasColor(ItemType type) {
  using enum ItemType;
  return (type >= Normal && type <= Bomb) || (type >= JellyBear && type <= Key && type != Ghost);
}

// One of the six that a piece can show.
constexpr bool IsRealColor(ColorType color) {
  return color >= ColorType::RED && color <= ColorType::ORANGE;
}

// A real colour's place in a list of six, and back.
constexpr int ColorIndex(ColorType color) {
  return static_cast<int>(color) - static_cast<int>(ColorType::RED);
}

constexpr ColorType ColorAt(int index) {
  return static_cast<ColorType>(static_cast<int>(ColorType::RED) + index);
}
