// The cages over a piece: the piece stays put, and every burst in the cell takes a bar away.
#pragma once

#include "game/panels/panel.h"

// Holds its piece but lets it match.
class IceCagePanel : public Panel {
 public:
  void Brust(Board* arroundRoot, BrustComplete Complete) override;
  void MissionApply() override;
};

// Holds its piece out of play, and breaks from bursts beside it too.
class LollyCagePanel : public Panel {
 public:
  void Brust(Board* arroundRoot, BrustComplete Complete) override;
  void MissionApply() override;
};
