// The services that both hosts offer, all of them run on this machine. Like remote ones they answer
// later: the host calls Tick before each tick of the engine.
#pragma once

#include "engine/services/services.h"
#include "host/services/local_ads.h"
#include "host/services/local_consent.h"
#include "host/services/local_notifications.h"

struct LocalServices {
  void Tick() {
    notifications.Tick();
    ads.Tick();
    consent.Tick();
  }
  Services Interfaces() { return {.notifications = notifications, .ads = ads, .consent = consent}; }

  LocalNotifications notifications;
  LocalAds ads;
  LocalConsent consent;
};
