// A sprite that is not shown itself: the renderers that name it as their `mask` show only where it
// is opaque. It lies where a SpriteRenderer would draw it. Switched off, or with no sprite, it lets
// nothing through.
#pragma once

#include "engine/scene/component.h"

class DrawList;
class Renderer;
struct Sprite;

class SpriteMask : public Component {
 public:
  void DrawWithin(const Renderer& renderer, DrawList& list) const;

  void Describe(Fields& field) override;

  const Sprite* sprite = nullptr;
};
