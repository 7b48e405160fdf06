/*
 * Each draw warms the listed pages first, then the coming stage's background, which needs both the
 * stage list and the match to be present.
 */
#include "game/ui/map/next_stage_pictures.h"

#include <algorithm>

#include "engine/io/resources.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "game/match/match_manager.h"
#include "game/ui/map/stage_item_manager.h"

void NextStagePictures::Describe(Fields& field) {
  Renderer::Describe(field);
  field("m_pages", m_pages);
}

void NextStagePictures::Draw(DrawList& list) const {
  for (const Sprite* page : m_pages) list.Warm(*page->texture);
  const StageItemManager* map = StageItemManager::Instance;
  const MatchManager* match = MatchManager::Instance;
  if (!map || !match) return;
  // Once the last stage is cleared it stays the target: 300 of 300 gives min(301, 300) = 300.
  const int next = std::min(map->CompleteStage + 1, map->LastStage);
  if (const Sprite* background = match->BackgroundOf(next)) list.Warm(*background->texture);
}
