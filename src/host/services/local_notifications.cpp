/*
 * Keeps channels and the schedule in memory, and settles a permission request on the Tick that
 * follows it. A notification enters the schedule only while the permission is Allowed and its
 * channel is registered; otherwise Schedule drops it without a word. It leaves through TakeDue,
 * with its channel, or by CancelAll.
 */
#include "host/services/local_notifications.h"

using enum NotificationPermission;

void LocalNotifications::Tick() {
  if (m_permission == RequestPending) m_permission = answer;
}

void LocalNotifications::RequestPermission() {
  // A denied player may be asked again; Allowed stays, and a pending request is not restarted.
  if (m_permission == NotRequested || m_permission == Denied) m_permission = RequestPending;
}

std::optional<NotificationChannel> LocalNotifications::FindChannel(const std::string& id) const {
  const auto found = m_channels.find(id);
  return found != m_channels.end() ? std::optional(found->second) : std::nullopt;
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
  // The first registration of an id wins: try_emplace leaves a channel that exists as it was.
  m_channels.try_emplace(channel.id, channel);
}

void LocalNotifications::DeleteChannel(const std::string& id) {
  // The channel's notifications go with it, or TakeDue would still deliver them.
  std::erase_if(m_scheduled, [&](const Notification& each) { return each.channelId == id; });
  m_channels.erase(id);
}

void LocalNotifications::Schedule(const Notification& notification) {
  if (m_permission == Allowed && m_channels.contains(notification.channelId)) {
    m_scheduled.push_back(notification);
  }
}

std::vector<Notification> LocalNotifications::TakeDue(std::chrono::local_seconds now) {
  std::vector<Notification> due;
  std::erase_if(m_scheduled, [&](const Notification& each) {
    // One due exactly at `now` is taken.
    if (each.fireTime > now) return false;
    due.push_back(each);
    return true;
  });
  return due;
}
