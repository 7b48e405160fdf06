// Asks the store to let the player rate the game.
#pragma once

#include "game/util/singleton.h"

class AppReviewManager : public Singleton<AppReviewManager> {
 public:
  Routine LaunchReviewFlow() { co_return; }
};
