// The pieces that get in the way, and those that are collected.
#pragma once

#include "game/items/item.h"

class DonutItem : public CountedItem<DonutItem> {};
class SpiralItem : public CountedItem<SpiralItem> {};
class MysteryItem : public CountedItem<MysteryItem> {};
class ChameleonItem : public CountedItem<ChameleonItem> {};
class KeyItem : public CountedItem<KeyItem> {};
class FoodItem : public CountedItem<FoodItem> {};
