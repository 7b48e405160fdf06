// Drives the advertising service.
#pragma once

#include "engine/base/action.h"

class AdMob_Manager {
 public:
  // Calls back once, whatever the outcome.
  void Consent(const Action& ConsentEndCall) { ConsentEndCall(); }
  // Silences the advertisements' own sound; nothing before the service has started.
  void SetApplicationMuted(bool /*isMuted*/) {}
};
