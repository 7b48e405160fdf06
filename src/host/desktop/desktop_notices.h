// Shows the local notifications that fall due while the game runs, as the desktop's own
// notifications. A desktop without a notification service shows none, and says so once.
#pragma once

#include <string>

struct Notification;
struct NotificationChannel;

class DesktopNotices {
 public:
  explicit DesktopNotices(const std::string& appName);
  ~DesktopNotices();
  DesktopNotices(const DesktopNotices&) = delete;
  DesktopNotices& operator=(const DesktopNotices&) = delete;

  void Show(const Notification& notification, const NotificationChannel& channel);

 private:
  void GiveUp(const std::string& reason);

  bool m_isReady = false;
};
