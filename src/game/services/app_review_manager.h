// Starts the store's request for a rating. The prompt runs on this object, which outlives the
// rate window that asks for it, so that it goes on once that window has closed.
#pragma once

#include "game/util/singleton.h"

class AppReviewManager : public Singleton<AppReviewManager> {
 public:
  // Starts the prompt and returns at once; the game learns nothing of its outcome.
  void RequestReview() { StartRoutine(LaunchReviewFlow()); }

  Routine LaunchReviewFlow();
};
