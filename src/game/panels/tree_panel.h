// A sugar tree that fills its cell. Bursts in or beside it shake it; when it falls it drops a piece
// drawn from the stage's row of the tree weights.
#pragma once

#include "game/panels/panel.h"

class S_TreePanel : public Panel {
 public:
  void Brust(Board* arroundRoot, BrustComplete Complete) override;
  void MissionApply() override;
  // The drop, which takes the place of whatever piece the cell holds.
  void ItemCreate();
};
