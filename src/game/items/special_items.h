// The pieces that clear more than their own cell.
#pragma once

#include "game/items/item.h"

class ButterFlyItem : public Item {};
class LineXItem : public Item {};
class LineYItem : public Item {};
class LineCItem : public Item {};
class BombItem : public Item {};
class RainbowItem : public Item {};

// A move that was left over at the clear. Each one that bursts is worth more than the last.
class BonusItem : public Item {
 public:
  int GetDestoryScore(bool combo) override;
};

class BonusBombItem : public BonusItem {};
class BonusCrossItem : public BonusItem {};
