// The services that both hosts offer, all of them run on this machine. Like remote ones they answer
// later: the host calls Tick before each tick of the engine.
#pragma once

#include "engine/services/services.h"
#include "host/services/local_games.h"
#include "host/services/local_notifications.h"

struct LocalServices {
  void Tick() {
    notifications.Tick();
    games.Tick();
  }
  // The services' own screens take the back key before the game. False when none did.
  bool TakeBackKey() { return games.CloseScreen(); }
  Services Interfaces() { return {.notifications = notifications, .games = games}; }

  LocalNotifications notifications;
  LocalGames games;
};
