// A wafer floor under the piece: bursts in its cell wear it away, and every layer of it counts.
#pragma once

#include "game/panels/panel.h"

class WaferPanel : public Panel {
 public:
  void Brust(Board* arroundRoot, BrustComplete Complete) override;
  void MissionApply() override;
};
