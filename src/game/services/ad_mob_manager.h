// Drives the advertising service.
#pragma once

#include "engine/base/action.h"

class AdMob_Manager {
 public:
  // Calls back once, whatever the outcome.
  void Consent(const Action& ConsentEndCall) { ConsentEndCall(); }
};
