// What the game asks of the device and its services.

#include "engine/engine.h"
#include "engine/host.h"
#include "engine/services/notifications.h"
#include "game/core/game_manager.h"

std::string_view GameManager::LanguageCode() {
  const std::string locale = TheEngine().GetHost().SystemLanguage();
  for (const std::string_view region : {"zh_TW", "zh_HK", "zh_MO"}) {
    if (locale == region) return "zh_tw";
  }
  for (const std::string_view code : {"fr", "de", "ja", "ko", "pt", "es"}) {
    if (locale.substr(0, locale.find('_')) == code) return code;
  }
  return "en";
}

Routine GameManager::RequestNotificationPermission() {
  Notifications& service = TheEngine().GetHost().GetServices().notifications;
  service.RequestPermission();
  while (service.Permission() == NotificationPermission::RequestPending) co_await NextFrame();
  IsRequestNotificationPermission = service.Permission() == NotificationPermission::Allowed;
}
