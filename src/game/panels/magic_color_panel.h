// A cell that gives its piece a new colour after each move. It is never hit.
#pragma once

#include "game/panels/panel.h"

class ParticleSystem;

class MagicColorPanel : public Panel {
 public:
  // Sparkles when the cell recolours its piece.
  void PlayEffect() override;
  void Describe(Fields& field) override;

  Handle<ParticleSystem> Shine;
};
