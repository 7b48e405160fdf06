// A ring that turns a piece of its colour, dropped into it, into a line piece.
#pragma once

#include "game/data/item_types.h"
#include "game/panels/panel.h"

class RingPanel : public Panel {
 public:
  void Init(Board& board, const PanelData& data) override;
  // Takes the resting piece of `arroundRoot`, a cell that feeds it, or turns whatever piece is in
  // its own cell without one. Counts at once; the ring leaves once the line piece is made.
  void Brust(Board* arroundRoot, BrustComplete Complete) override;
  void SetColorSprite(int def);

  ColorType m_Color = ColorType::None;

 private:
  Routine Co_ItemCombine(Board* arroundRoot);
};
