/*
 * Places a sprite by its pivot and hands it to the draw list, either as it is or sliced to a set
 * size.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/sprite.h"
#include "engine/scene/scene_fields.h"

Rect SpriteRenderer::LocalBounds() const {
  if (!sprite) return {};
  return Rect::AroundPivot(size.value_or(sprite->size / kArtUnitsPerWorldUnit), sprite->pivot);
}

void SpriteRenderer::Draw(DrawList& list) const {
  if (!sprite) return;

  Affine toWorld = Object().LocalToWorld();
  // Negating an axis mirrors the picture about the local origin, where the pivot lies, so the
  // bounds can stay as they are.
  if (flipX) toWorld.xAxis = -toWorld.xAxis;
  if (flipY) toWorld.yAxis = -toWorld.yAxis;

  if (size) {
    list.AddSlicedSprite(*sprite, toWorld, LocalBounds(), 1 / kArtUnitsPerWorldUnit, color, blend);
  } else {
    list.AddSprite(*sprite, toWorld, LocalBounds(), color, blend);
  }
}

void SpriteRenderer::Describe(Fields& field) {
  Renderer::Describe(field);
  field("sprite", sprite);
  field("size", size);
  field("blend", blend);
  field("flipX", flipX);
  field("flipY", flipY);
}
