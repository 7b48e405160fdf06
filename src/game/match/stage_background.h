// The stage's picture behind the board. It leaves out the part that the board's floor surely
// hides: the same picture, for fewer pixels to fill.
#pragma once

#include "engine/render/sprite_renderer.h"

class StageBackground : public SpriteRenderer {
 public:
  void Draw(DrawList& list) const override;
};
