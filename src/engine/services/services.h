// The platform's services, as the host hands them out. They outlive the engine.
#pragma once

class Ads;
class ConsentService;
class Notifications;

struct Services {
  Notifications& notifications;
  Ads& ads;
  ConsentService& consent;
};
