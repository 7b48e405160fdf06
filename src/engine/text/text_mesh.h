// A text in the world, measured in art units like a sprite, whose characters can be moved one by
// one. Its fields in a scene file are "text", "size" and those of text_format.h.
#pragma once

#include <functional>

#include "engine/render/renderer.h"
#include "engine/text/text_block.h"

class TextMesh : public Renderer, public TextBlock {
 public:
  using Deformer = std::function<void(TextLayout&)>;

  // The deformer is given the flat layout whenever the text is set anew, and moves the vertices of
  // its characters. With none the text is flat again.
  void SetDeformer(Deformer deformer);

  void Draw(DrawList& list) const override;
  void Describe(Fields& field) override;

  // Of the box, which is centred on the object. A side that is 0 sets no limit.
  Vec2 size;

 private:
  void OnCreate() override { TakeDefaultFont(); }
  Vec2 BoxSize() const override { return size; }
  void Finish(TextLayout& layout) const override;

  Deformer m_deformer;
};
