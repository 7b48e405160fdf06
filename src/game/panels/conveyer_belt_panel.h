// One cell of a belt, which carries its pieces one cell on after every move.
#pragma once

#include "game/data/conveyer_belt_info.h"
#include "game/panels/panel.h"

class ConveyerBeltPanel : public Panel {
 public:
  ConveyerBeltInfo m_ConveyerBeltInfo;
  // Of a belt's start: the cell at its end.
  Board* m_EndBoard = nullptr;
};
