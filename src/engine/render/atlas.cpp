/*
 * Finds sprites by name, but only those whose catalog entry names this atlas. Load gives an atlas
 * only if at least one entry belongs to it, and Find reads the catalog again on each call.
 */
#include "engine/render/atlas.h"

#include "engine/render/sprite.h"
#include "engine/render/sprite_catalog.h"

std::unique_ptr<Atlas> Atlas::Load(Resources& resources, const std::string& name) {
  const auto* catalog = resources.Find<SpriteCatalog>(SpriteCatalog::kName);
  if (!catalog) return nullptr;
  for (const auto& [_, sprite] : catalog->sprites) {
    if (sprite.atlas == name) return std::make_unique<Atlas>(resources, name);
  }
  return nullptr;
}

Atlas::Atlas(Resources& resources, std::string name)
    : m_resources(resources), m_name(std::move(name)) {}

const Sprite* Atlas::Find(const std::string& spriteName) const {
  const auto& sprites = m_resources.Get<SpriteCatalog>(SpriteCatalog::kName).sprites;
  const auto entry = sprites.find(spriteName);
  // A sprite that exists but belongs to another atlas gives null too.
  const bool isHere = entry != sprites.end() && entry->second.atlas == m_name;
  return isHere ? m_resources.Find<Sprite>(spriteName) : nullptr;
}
