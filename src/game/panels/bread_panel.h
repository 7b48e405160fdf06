// A loaf that fills its cell and crumbles a slice at each burst in or beside it.
#pragma once

#include "game/panels/panel.h"

class BreadPanel : public Panel {
 public:
  // A bottle cage on the cell keeps the loaf whole.
  void Brust(Board* arroundRoot, BrustComplete Complete) override;
  void MissionApply() override;
};
