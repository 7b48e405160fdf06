/*
 * Describes the fields that SpriteRenderer and StripRenderer list before their own.
 */
#include "engine/render/renderer.h"

#include "engine/render/sprite_mask.h"
#include "engine/scene/scene_fields.h"

void Renderer::Describe(Fields& field) {
  field("color", color);
  field("sortingOrder", sortingOrder);
  field("mask", mask);
}
