// The base of every component that shows something, in the world or on a canvas.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

class DrawList;
class SpriteMask;

class Renderer : public Component {
 public:
  Renderer() : Component(DrawRole::Renderer) {}

  virtual void Draw(DrawList& list) const = 0;
  // A depth mask shows nothing itself, and hides whatever lies behind it.
  virtual bool IsDepthMask() const { return false; }

  void Describe(Fields& field) override;

  // Multiplies everything that the renderer draws.
  Color color = kWhite;
  // In the world, a lower order is drawn first whatever its depth, and one below zero even before
  // the depth masks: that is the background.
  int sortingOrder = 0;
  // When given, the renderer shows only within this mask.
  Handle<SpriteMask> mask;
};

// Wraps the drawing of an object and all below it on a canvas, to clip it or fade it.
class DrawGroup : public Component {
 public:
  DrawGroup() : Component(DrawRole::DrawGroup) {}

  virtual void Begin(DrawList& list) const = 0;
  virtual void End(DrawList& list) const = 0;
};
