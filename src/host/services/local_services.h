// The services that both hosts offer, all of them run on this machine. Like remote ones they answer
// later: the host calls Tick before each tick of the engine.
#pragma once

#include "engine/services/services.h"
#include "host/services/event_file.h"
#include "host/services/local_ads.h"
#include "host/services/local_analytics.h"
#include "host/services/local_consent.h"
#include "host/services/local_games.h"
#include "host/services/local_notifications.h"
#include "host/services/local_store.h"

struct LocalServices {
  static constexpr const char* kEventFileName = "events.jsonl";
  static constexpr const char* kUpdateFileName = "update.json";

  // Where the services keep their files; none when empty.
  void SetDataFolder(const std::string& folder);

  void Tick() {
    notifications.Tick();
    eventFile.Flush();
    store.Tick();
    games.Tick();
    ads.Tick();
    consent.Tick();
  }
  // The services' own screens take the back key before the game. False when none did.
  bool TakeBackKey() { return games.CloseScreen(); }
  Services Interfaces() {
    return {.notifications = notifications,
            .analytics = analytics,
            .attribution = attribution,
            .store = store,
            .games = games,
            .ads = ads,
            .consent = consent};
  }

  LocalNotifications notifications;
  EventFile eventFile;
  LocalAnalytics analytics{eventFile};
  LocalAttribution attribution{eventFile};
  LocalStore store;
  LocalGames games;
  LocalAds ads;
  LocalConsent consent;
};
