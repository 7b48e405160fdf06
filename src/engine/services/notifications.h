// Messages that the device shows the player at a set time. They need the player's permission, and
// each belongs to a channel that says how it is presented.
#pragma once

#include <chrono>
#include <optional>
#include <string>

enum class NotificationPermission {
  NotRequested,
  Allowed,
  Denied,
  DeniedDontAskAgain,
  RequestPending,
  BlockedForApp,
};

struct NotificationChannel {
  enum class Importance { Low, Default, High };

  std::string id;
  std::string name;
  std::string description;
  Importance importance = Importance::Default;
  bool canShowBadge = false;
  bool canBypassDoNotDisturb = false;
  bool hasLights = false;
  bool hasVibration = false;
  bool isPrivateOnLockScreen = false;
};

struct Notification {
  std::string channelId;
  std::string title;
  std::string text;
  // On the wall clock, so that a change to summer time does not move it.
  std::chrono::local_seconds fireTime;
  bool isBigText = false;
  bool showsTimestamp = false;
};

class Notifications {
 public:
  virtual ~Notifications() = default;

  // If the player has to be asked, Permission is RequestPending until they have answered.
  virtual void RequestPermission() = 0;
  virtual NotificationPermission Permission() const = 0;

  virtual std::optional<NotificationChannel> FindChannel(const std::string& id) const = 0;
  // A channel that exists keeps its settings: delete it first to change them.
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // What was scheduled on the channel goes with it.
  virtual void DeleteChannel(const std::string& id) = 0;

  // Dropped without the permission or without its channel.
  virtual void Schedule(const Notification& notification) = 0;
  // Those that are scheduled, and those that are showing.
  virtual void CancelAll() = 0;
};
