/*
 * Finds the component that shows an object's sprite and gives its sprite field by reference, so
 * that an assignment swaps the picture.
 */
#include "engine/animation/sprite_holder.h"

#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"

Component* FindSpriteHolder(const SceneObject& object) {
  if (auto* renderer = object.GetComponent<SpriteRenderer>()) return renderer;
  if (auto* image = object.GetComponent<Image>()) return image;
  return object.GetComponent<SpriteMask>();
}

const Sprite*& SpriteOf(Component& holder) {
  if (auto* renderer = dynamic_cast<SpriteRenderer*>(&holder)) return renderer->sprite;
  if (auto* image = dynamic_cast<Image*>(&holder)) return image->sprite;
  // Unchecked: whatever is neither of the others is taken for a SpriteMask.
  return static_cast<SpriteMask&>(holder).sprite;
}
