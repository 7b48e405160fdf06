// Clips an object on a canvas, and all below it, to its rectangle. What is clipped away catches no
// pointer either.
#pragma once

#include "engine/render/renderer.h"

class RectTransform;

class RectMask : public DrawGroup {
 public:
  Rect WorldBounds() const;

  void Begin(DrawList& list) const override;
  void End(DrawList& list) const override;

 private:
  void OnCreate() override;

  RectTransform* m_rect = nullptr;
};
