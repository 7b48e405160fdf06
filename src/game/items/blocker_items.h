// The pieces that get in the way, and those that are collected.
#pragma once

#include "game/items/item.h"

// A blocker that no swap moves and no match takes: a burst beside it breaks it.
class DonutItem : public CountedItem<DonutItem> {
 public:
  void Brust(Action Complete) override;

 protected:
  void ReportToMissions() override;
};

// A blocker that swaps but never matches: a burst beside it breaks it.
class SpiralItem : public CountedItem<SpiralItem> {
 public:
  void Brust(Action Complete) override;

 protected:
  void ReportToMissions() override;
};

class MysteryItem : public CountedItem<MysteryItem> {};
class ChameleonItem : public CountedItem<ChameleonItem> {};
class KeyItem : public CountedItem<KeyItem> {};
class FoodItem : public CountedItem<FoodItem> {};
