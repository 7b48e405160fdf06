/*
 * Draws a text on a scene object, with a deformer that may move the characters of each layout set
 * anew.
 */
#include "engine/text/text_mesh.h"

#include "engine/io/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

void TextMesh::SetDeformer(Deformer deformer) {
  m_deformer = std::move(deformer);
  // The kept layout may still have the vertices that the last deformer left.
  DiscardLayout();
}

void TextMesh::Draw(DrawList& list) const {
  const Affine artToLocal = Affine::FromPlacement({}, {}, Vec3(1 / kArtUnitsPerWorldUnit));
  DrawText(list, Object().LocalToWorld() * artToLocal, color);
}

void TextMesh::Describe(Fields& field) {
  Renderer::Describe(field);
  DescribeText(field);
  field("size", size);
}

void TextMesh::Finish(TextLayout& layout) const {
  if (m_deformer) m_deformer(layout);
}
