// A crumble cover over a buried tablet. Bursts in its cell wear it away; once the last cover of a
// tablet is gone, the tablet shows.
#pragma once

#include "game/panels/panel.h"

class SteleHidePanel : public Panel {
 public:
  void Brust(Board* arroundRoot, BrustComplete Complete) override;
  // The cell is no longer covered. A tablet under it may now open.
  void CheckSteleClear();
};
