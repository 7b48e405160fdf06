// A text in a rectangle on a canvas. What does not fit runs over the edges: nothing is cut off.
// Its fields in a scene file are "text" and those of text_format.h.
#pragma once

#include "engine/text/text_block.h"
#include "engine/ui/graphic.h"

class Text : public Graphic, public TextBlock {
 public:
  // The address of the <a href> link under the point, if there is one.
  std::optional<std::string> LinkAt(Vec2 worldPoint) const;

  void Draw(DrawList& list) const override;
  void Describe(Fields& field) override;

 private:
  void OnCreate() override;
  Vec2 BoxSize() const override;
  Affine LayoutToWorld() const;
};
