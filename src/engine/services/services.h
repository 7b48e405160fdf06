// The platform's services, as the host hands them out. They outlive the engine.
#pragma once

class Analytics;
class Attribution;
class GamesService;
class Ads;
class ConsentService;
class Notifications;
class AppStore;

struct Services {
  Notifications& notifications;
  Analytics& analytics;
  Attribution& attribution;
  AppStore& store;
  GamesService& games;
  Ads& ads;
  ConsentService& consent;
};
