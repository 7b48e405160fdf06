// A cracker of one colour that fills its cell. It breaks in one go, from a burst in its own cell or
// beside it from a bursting piece of its colour.
#pragma once

#include "game/panels/colored_panel.h"

class CrackerPanel : public ColoredPanel {
 public:
  void Init(Board& board, const PanelData& data) override;
  // A bottle cage on the cell keeps it whole.
  void Brust(Board* arroundRoot, BrustComplete Complete) override;
  void MissionApply() override;
};
