/*
 * Turns a catalog entry, measured in pixels, into a Sprite whose corners are fractions of its
 * texture. A missing catalog or an unknown name gives null.
 */
#include "engine/render/sprite.h"

#include "engine/render/png_texture.h"
#include "engine/render/sprite_catalog.h"

std::unique_ptr<Sprite> Sprite::Load(Resources& resources, const std::string& name) {
  const auto* catalog = resources.Find<SpriteCatalog>(SpriteCatalog::kName);
  if (!catalog || !catalog->sprites.contains(name)) return nullptr;

  const SpriteCatalog::Entry& entry = catalog->sprites.at(name);
  const Vec2 textureSize = catalog->textureSizes.at(entry.texture);
  const Vec2 topLeft = Vec2(entry.corner) / textureSize;
  const Vec2 bottomRight = Vec2(entry.corner + entry.extent) / textureSize;

  auto sprite = std::make_unique<Sprite>();
  sprite->name = name;
  sprite->texture = &resources.Get<PngTexture>(entry.texture);
  if (const auto spot = catalog->plainSpots.find(entry.texture);
      spot != catalog->plainSpots.end()) {
    sprite->plainUv = Vec2(spot->second) / textureSize;
  }
  // Pixel rows count downwards, so the lower left corner takes the larger y. A corner of (64, 0)
  // with an extent of (32, 32) in a 128 by 128 texture gives (0.5, 0.25) and (0.75, 0).
  sprite->uv = {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
  sprite->size = entry.size;
  sprite->pivot = entry.pivot;
  sprite->border = {entry.border[0], entry.border[1], entry.border[2], entry.border[3]};
  return sprite;
}
