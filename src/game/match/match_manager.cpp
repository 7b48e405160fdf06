#include "game/match/match_manager.h"

#include "game/core/game_manager.h"

void MatchManager::EndGame() {
  GameManager::Instance->SetGameState(GAMESTATE::WorldMap);
}
