#include "game/items/special_items.h"

#include "game/match/match_manager.h"

int BonusItem::GetDestoryScore(bool /*combo*/) {
  return DestoryScore * MatchManager::Instance->BonusComboCnt++;
}
