// One quarter of a 2 by 2 cake. The eighth hit of the cake sets it off.
#pragma once

#include "game/panels/panel.h"

class CakePanel : public Panel {
 public:
  // While a cake goes off, no quarter of any cake hears the bursts of its neighbours.
  static inline bool CakePanelAbility = false;
};
