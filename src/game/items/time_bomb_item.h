// A piece that counts the moves down, and fails the stage when it gets to 0.
#pragma once

#include "game/items/item.h"

class TimeBombItem : public CountedItem<TimeBombItem> {
 public:
  void TimeBombCnt(int count) { m_Value = count; }

  int m_Value = 1;
};
