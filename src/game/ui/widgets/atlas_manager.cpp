/*
 * Looks a sprite up in two atlases in turn: m_matchAtlas is searched only on a miss, so a name in
 * both gives the interface's sprite.
 */
#include "game/ui/widgets/atlas_manager.h"

#include "engine/io/resources.h"
#include "engine/render/atlas.h"

void AtlasManager::Describe(Fields& field) {
  field("m_uiAtlas", m_uiAtlas);
  field("m_matchAtlas", m_matchAtlas);
}

const Sprite* AtlasManager::GetSprite(const std::string& spriteName) const {
  if (!m_uiAtlas) return nullptr;
  const Sprite* sprite = m_uiAtlas->Find(spriteName);
  return sprite || !m_matchAtlas ? sprite : m_matchAtlas->Find(spriteName);
}
