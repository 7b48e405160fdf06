// A layer of one piece colour, which its hit points name instead of counting hits.
#pragma once

#include "game/data/item_types.h"
#include "game/panels/panel.h"

class ColoredPanel : public Panel {
 public:
  // `def` is the colour; a random one is drawn from the stage's colours.
  void SetColorSprite(int def);

  ColorType m_Color = ColorType::None;
};
