// The ordinary piece, in one of the six colours.
#pragma once

#include "game/items/item.h"

class NormalItem : public Item {
 public:
  int GetDestoryScore(bool combo) override;
  void Brust(Action Complete) override;

 private:
  void ReportToMissions() override;
};
