// Fades an object on a canvas together with all below it.
#pragma once

#include "engine/render/renderer.h"

class CanvasGroup : public DrawGroup {
 public:
  void Begin(DrawList& list) const override;
  void End(DrawList& list) const override;
  void Describe(Fields& field) override;

  float alpha = 1;
  // False lets the pointer through the whole group. Fading it out does not.
  bool catchesPointer = true;
};
