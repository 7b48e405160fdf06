// The two ends of a warp, on the edges of their cells: pieces that fall out of the entrance come
// back in at the exit of the same pair number (Value). Each end hides, behind a mask, the stretch
// beyond its edge where a piece slides out of sight or into view, and sparkles when one passes.
#pragma once

#include "game/panels/panel.h"

class ParticleSystem;
class UIMask;

class WarpPanel : public Panel {
 public:
  void Init(Board& board, const PanelData& data) override;
  // The hit walk never reaches a warp; a hit would change nothing.
  void Brust(Board* /*arroundRoot*/, BrustComplete Complete) override { Complete(true, *this); }
  void PlayEffect() override;
  void Describe(Fields& field) override;

 protected:
  // The mask's depth from the cell's plane; a warp end stands a little in front of it.
  virtual float MaskDepth() const = 0;

 private:
  Handle<ParticleSystem> Particle;
  Handle<UIMask> m_mask;
};

// The piece slides on behind the cell's plane, so its mask lies just behind the pieces there.
class WarpInPanel : public WarpPanel {
  float MaskDepth() const override { return 0.1f; }
};

// The copy slides in before the cell's plane, so its mask lies before it.
class WarpOutPanel : public WarpPanel {
  float MaskDepth() const override { return -0.01f; }
};
