// Advertisements for a machine that sends nothing off it: house cards, each with one of the game's
// playing tips. A full-screen card counts down three seconds; a rewarded one earns its reward only
// when the count has run out before the player closes it. Answers come a tick after the request.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/ads.h"

class LocalAds : public Ads {
 public:
  static constexpr float kCountdownSeconds = 3;
  static constexpr float kTopBannerPixels = 100;
  static constexpr float kMediumRectanglePixels = 500;

  void Tick();

  std::string DeviceId() const override { return deviceId; }
  void SetTestDevices(const std::vector<std::string>& deviceIds) override;
  void Start(std::function<void(const std::vector<AdAdapterStatus>&)> done) override;
  void SetMuted(bool isMuted) override { m_isMuted = isMuted; }
  void Load(AdKind kind, const std::string& unitId, AdListener listener) override;
  void Destroy(AdKind kind) override;
  void SetBannerVisible(AdKind kind, bool isVisible) override;
  bool CanShow(AdKind kind) const override;
  void Show(AdKind kind) override;
  std::vector<AdInspection> Inspect() const override;

  // The banners that are on screen, and the full-screen card over everything.
  std::vector<AdCard> Cards() const override;
  void CloseFullScreen() override;

  bool IsMuted() const { return m_isMuted; }
  // How often a rewarded ad has run to its end.
  int RewardsEarned() const { return m_rewardsEarned; }

  // This machine, as test devices name it.
  std::string deviceId = "local-device";
  // The scripts of a machine whose service misbehaves. An empty text is no error.
  bool stallsStart = false;
  bool stallsLoads = false;
  std::string loadError;
  std::string showError;
  bool refusesShow = false;

 private:
  struct Slot {
    std::string unitId;
    AdListener listener;
    AdLoadState state = AdLoadState::None;
    int tip = 0;
    // Bumped by every load and destroy, so that a late answer for an old ad is dropped.
    int generation = 0;
  };

  Slot& SlotOf(AdKind kind) { return m_slots[static_cast<int>(kind)]; }
  const Slot& SlotOf(AdKind kind) const { return m_slots[static_cast<int>(kind)]; }
  void Later(std::function<void()> call) { m_later.push_back(std::move(call)); }
  void Answer(AdKind kind, int generation);

  std::array<Slot, kAdKindCount> m_slots;
  std::vector<std::function<void()>> m_later;
  std::vector<std::string> m_testDevices;
  std::optional<AdKind> m_fullScreen;
  int m_ticksLeft = 0;
  int m_tipsShown = 0;
  int m_rewardsEarned = 0;
  bool m_isStarted = false;
  bool m_isMuted = false;
};
