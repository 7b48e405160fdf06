// What lines and trails share: a ribbon through points in the world, whose width and colour change
// evenly from its start to its end. The sprite's left edge lies at the start.
#pragma once

#include <span>

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

class StripRenderer : public Renderer {
 public:
  // In a scene file "width" sets both widths.
  void Describe(Fields& field) override;

  // With none the ribbon is a plain fill.
  const Sprite* sprite = nullptr;
  // The part of the sprite that is shown, in fractions from its lower left corner: one frame of a
  // sheet.
  Vec2 textureOffset{0};
  Vec2 textureScale{1};
  Blend blend = Blend::Normal;
  // In world units, whatever the object's scale.
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor = kWhite;
  Color endColor = kWhite;

 protected:
  void DrawThrough(std::span<const Vec3> path, DrawList& list) const;
};
