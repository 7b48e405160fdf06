/*
 * Hands notifications to libnotify until the first failure: m_isReady starts as the result of
 * notify_init, GiveUp clears it, and nothing sets it again, so later calls to Show return at once.
 */
#include "host/desktop/desktop_notices.h"

#include <fmt/core.h>
#include <libnotify/notify.h>

#include "engine/base/log.h"
#include "engine/services/notifications.h"

DesktopNotices::DesktopNotices(const std::string& appName)
    : m_isReady(notify_init(appName.c_str())) {
  if (!m_isReady) Log::Warning("desktop notifications are not available");
}

DesktopNotices::~DesktopNotices() {
  if (notify_is_initted()) notify_uninit();
}

void DesktopNotices::Show(const Notification& notification, const NotificationChannel& channel) {
  if (!m_isReady) return;
  NotifyNotification* notice =
      notify_notification_new(notification.title.c_str(), notification.text.c_str(), nullptr);
  const bool isQuiet = channel.importance == NotificationChannel::Importance::Low;
  notify_notification_set_urgency(notice, isQuiet ? NOTIFY_URGENCY_LOW : NOTIFY_URGENCY_NORMAL);
  GError* error = nullptr;
  if (!notify_notification_show(notice, &error)) {
    // The message belongs to the error, so it is logged before the error is freed.
    GiveUp(error ? error->message : "no reason given");
    if (error) g_error_free(error);
  }
  // Gives up this function's own reference, whether or not the notice was shown.
  g_object_unref(G_OBJECT(notice));
}

void DesktopNotices::GiveUp(const std::string& reason) {
  Log::Warning(fmt::format("desktop notifications are not available: {}", reason));
  m_isReady = false;
}
