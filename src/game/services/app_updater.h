// Asks the store for a newer version.
#pragma once

#include "game/util/singleton.h"

class AppUpdater : public Singleton<AppUpdater> {
 public:
  Routine CheckForUpdate() { co_return; }
};
