/*
 * Answers that test advertisements are off, without asking the device.
 */
#include "game/core/game_manager.h"

bool GameManager::AdTest() {
  return false;
}
