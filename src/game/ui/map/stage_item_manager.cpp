#include "game/ui/map/stage_item_manager.h"

#include "game/core/game_manager.h"
#include "game/data/game_data.h"

void StageItemManager::Init(bool /*bRefresh*/) {
  int& currentStage = GameManager::Instance->m_GameData->gameInfo.currentStage;
  currentStage = std::max(currentStage, 1);
  CompleteStage = currentStage - 1;
}
