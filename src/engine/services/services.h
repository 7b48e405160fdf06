// The platform's services, as the host hands them out. They outlive the engine.
#pragma once

class GamesService;
class Notifications;

struct Services {
  Notifications& notifications;
  GamesService& games;
};
