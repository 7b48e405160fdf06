// A ring that turns a piece of its colour, dropped into it, into a line piece.
#pragma once

#include "game/panels/colored_panel.h"

class RingPanel : public ColoredPanel {
 public:
  void Init(Board& board, const PanelData& data) override;
  // Takes the resting piece of `arroundRoot`, a cell that feeds it, or turns whatever piece is in
  // its own cell without one. Counts at once; the ring leaves once the line piece is made.
  void Brust(Board* arroundRoot, BrustComplete Complete) override;

 private:
  Routine Co_ItemCombine(Board* arroundRoot);
};
