// The app store's own prompts: whether a newer version exists and its installation, and the
// request for a rating. Every request answers on a later tick; until then it is pending.
#pragma once

#include <string>

enum class StoreRequestStatus { Pending, Succeeded, Failed };

enum class UpdateAvailability { Unknown, NotAvailable, Available, InProgress };

struct UpdateInfo {
  UpdateAvailability availability = UpdateAvailability::Unknown;
  std::string version;
};

// Where an immediate update stands. Undetermined: the store has lost track of it.
enum class UpdateStatus { Pending, Installing, Done, Failed, Undetermined };

class AppStore {
 public:
  virtual ~AppStore() = default;

  // A new request drops the last one's answer.
  virtual void RequestUpdateInfo() = 0;
  virtual StoreRequestStatus UpdateInfoStatus() const = 0;
  // Meaningful once the request has succeeded.
  virtual UpdateInfo GetUpdateInfo() const = 0;

  // Full-screen: the player can only wait or leave it.
  virtual void StartImmediateUpdate(const UpdateInfo& info) = 0;
  virtual UpdateStatus GetUpdateStatus() const = 0;

  // The review flow is asked for first; it can then be launched, once.
  virtual void RequestReviewFlow() = 0;
  virtual StoreRequestStatus ReviewFlowStatus() const = 0;
  virtual void LaunchReviewFlow() = 0;
  virtual StoreRequestStatus LaunchStatus() const = 0;
};
