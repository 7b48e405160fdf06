// Shows one sprite with its pivot at the object, a hundred art units to the local unit.
#pragma once

#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

class SpriteRenderer : public Renderer {
 public:
  // In the object's own space, before any flip. Empty without a sprite.
  Rect LocalBounds() const;

  void Draw(DrawList& list) const override;
  void Describe(Fields& field) override;

  const Sprite* sprite = nullptr;
  // Stretches the sprite to this size in local units. Its border, if it has one, keeps its width.
  std::optional<Vec2> size;
  Blend blend = Blend::Normal;
  // Mirror the picture about its pivot.
  bool flipX = false;
  bool flipY = false;
};
