// One quarter of a 2 by 2 cake. The four quarters share one hit counter on the top left one, and
// the eighth hit of the cake sets it off: it blows up and bursts rings of cells around itself.
#pragma once

#include "game/panels/panel.h"

class CakePanel : public Panel {
 public:
  // While a cake goes off, no quarter of any cake hears the bursts of its neighbours.
  static inline bool CakePanelAbility = false;
  // Hits a cake takes before it goes off.
  static constexpr int kCakeHits = 8;

  void Init(Board& board, const PanelData& data) override;
  void Brust(Board* arroundRoot, BrustComplete Complete) override;

  // The top left quarter of this cake; null when the stage placed no whole cake.
  CakePanel* CakePanel_A = nullptr;
  // On the top left quarter: the counted hits of the whole cake.
  int CakeBrustCnt = 0;

 private:
  void Explode();
};
