// Asks the store at start-up whether a newer version exists and, when one does, hands the player
// to the store's full-screen update until it has ended.
#pragma once

#include "game/util/singleton.h"

class AppUpdater : public Singleton<AppUpdater> {
 public:
  // Ends quietly when the store cannot tell, has nothing newer, or the update fails.
  Routine CheckForUpdate();
};
