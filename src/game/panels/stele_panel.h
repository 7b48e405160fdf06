// A tablet that lies under several cells, and counts when it is uncovered.
#pragma once

#include "game/panels/panel.h"

class StelePanel : public Panel {
 public:
  void SetSteleBoards(SteleType /*shape*/) {}
};
