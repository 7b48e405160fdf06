// A ring that turns a piece of its colour, dropped into it, into a line piece.
#pragma once

#include "game/data/item_types.h"
#include "game/panels/panel.h"

class RingPanel : public Panel {
 public:
  ColorType m_Color = ColorType::None;
};
