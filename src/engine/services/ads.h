// Advertisements: a banner along the top edge, a medium rectangle at the bottom, and the
// full-screen interstitial and rewarded ads. The service holds at most one ad of each kind. Every
// answer comes on a later tick, on the main loop.
#pragma once

#include <functional>
#include <string>
#include <vector>

enum class AdKind { TopBanner, MediumRectangle, Interstitial, Rewarded };

inline constexpr int kAdKindCount = 4;

struct AdAdapterStatus {
  std::string name;
  bool isReady = false;
};

// What an ad earned for the maker, in millionths of the currency.
struct AdPaidValue {
  long long valueMicros = 0;
  std::string currencyCode;
};

// Who served the ad; `hasResponse` is false when the service says nothing about it.
struct AdResponse {
  bool hasResponse = false;
  std::string adapterClassName;
};

// What an ad reports. Any of them may be left empty.
struct AdListener {
  // A banner gives its height in screen pixels; a full-screen ad gives 0.
  std::function<void(float heightInPixels)> loaded;
  std::function<void(const std::string& error)> failedToLoad;
  std::function<void()> earnedReward;
  std::function<void()> closed;
  std::function<void(const std::string& error)> failedToShow;
  std::function<void(const AdPaidValue&, const AdResponse&)> paid;
};

enum class AdLoadState { None, Loading, Ready, Showing };

// One line of the inspector's list.
struct AdInspection {
  AdKind kind{};
  std::string unitId;
  AdLoadState state = AdLoadState::None;
};

// An ad that the service leaves the game to draw.
struct AdCard {
  AdKind kind{};
  // Which of the game's own playing tips it shows, counting up from 0 with every ad loaded; the
  // game has the words, in the player's language.
  int tip = 0;
  bool isTest = false;
  // Of a full-screen ad's countdown.
  float secondsLeft = 0;
};

class Ads {
 public:
  virtual ~Ads() = default;

  // This device, as test devices name it.
  virtual std::string DeviceId() const = 0;
  // Ads requested from a test device are marked as tests and earn nothing.
  virtual void SetTestDevices(const std::vector<std::string>& deviceIds) = 0;
  // Calls back once, when the service is ready.
  virtual void Start(std::function<void(const std::vector<AdAdapterStatus>&)> done) = 0;
  virtual void SetMuted(bool isMuted) = 0;

  // Replaces the ad of that kind. A banner is loaded hidden.
  virtual void Load(AdKind kind, const std::string& unitId, AdListener listener) = 0;
  virtual void Destroy(AdKind kind) = 0;
  virtual void SetBannerVisible(AdKind kind, bool isVisible) = 0;

  // Whether the loaded full-screen ad of that kind can be shown now.
  virtual bool CanShow(AdKind kind) const = 0;
  virtual void Show(AdKind kind) = 0;

  virtual std::vector<AdInspection> Inspect() const = 0;

  // For a service that draws nothing itself: what is on screen, and the close button of the
  // full-screen ad. One that draws its own has none.
  virtual std::vector<AdCard> Cards() const { return {}; }
  virtual void CloseFullScreen() {}
};
