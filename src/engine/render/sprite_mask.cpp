/*
 * Clips a renderer's drawing to a sprite by opening a stencil before it and closing it after.
 */
#include "engine/render/sprite_mask.h"

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_fields.h"

void SpriteMask::DrawWithin(const Renderer& renderer, DrawList& list) const {
  const Affine& toWorld = Object().LocalToWorld();
  // Returning before the stencil is opened skips the renderer altogether, rather than drawing it
  // unclipped.
  if (!sprite || !IsLive() || toWorld.IsFlat()) return;

  const Rect bounds = Rect::AroundPivot(sprite->size / kArtUnitsPerWorldUnit, sprite->pivot);
  list.BeginStencil(*sprite, toWorld, bounds);
  renderer.Draw(list);
  list.EndStencil();
}

void SpriteMask::Describe(Fields& field) {
  field("sprite", sprite);
}
