// Notifications for a machine that has no such service of its own. The first request for the
// permission is answered a tick later; channels and schedule are kept in memory. A host that can
// show a notification takes the due ones.
#pragma once

#include <map>
#include <vector>

#include "engine/services/notifications.h"

class LocalNotifications : public Notifications {
 public:
  void Tick();

  void RequestPermission() override;
  NotificationPermission Permission() const override { return m_permission; }
  std::optional<NotificationChannel> FindChannel(const std::string& id) const override;
  void RegisterChannel(const NotificationChannel& channel) override;
  void DeleteChannel(const std::string& id) override;
  void Schedule(const Notification& notification) override;
  void CancelAll() override { m_scheduled.clear(); }

  const std::vector<Notification>& Scheduled() const { return m_scheduled; }
  // Takes from the schedule those whose time has come, for the host to show.
  std::vector<Notification> TakeDue(std::chrono::local_seconds now);

  // What the player says when asked.
  NotificationPermission answer = NotificationPermission::Allowed;

 private:
  NotificationPermission m_permission = NotificationPermission::NotRequested;
  std::map<std::string, NotificationChannel> m_channels;
  std::vector<Notification> m_scheduled;
};
