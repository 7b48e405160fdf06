/*
 * Simulates an advertising service with one slot for each kind of ad and a queue of calls that
 * Tick runs. A load takes its slot from loading to ready, or back to none on an error, and fails
 * if the start has not been answered by then. Banners are switched by SetBannerVisible, while
 * other kinds go through Show, one at a time, with m_fullScreen naming the one on screen.
 */
#include "host/services/local_ads.h"

#include <algorithm>
#include <utility>

#include "engine/scene/clock.h"

namespace {

bool IsBanner(AdKind kind) {
  return kind == AdKind::TopBanner || kind == AdKind::MediumRectangle;
}

}  // namespace

void LocalAds::Tick() {
  // The queue is emptied before its calls run, so that a call may queue another, which then waits
  // for the next tick.
  auto due = std::exchange(m_later, {});
  for (auto& call : due) call();

  // A finished count stays at zero and returns here, so a reward is earned once per showing.
  if (!m_fullScreen || m_ticksLeft == 0) return;
  Slot& slot = SlotOf(*m_fullScreen);
  if (--m_ticksLeft == 0 && *m_fullScreen == AdKind::Rewarded) {
    ++m_rewardsEarned;
    if (slot.listener.earnedReward) slot.listener.earnedReward();
  }
}

void LocalAds::SetTestDevices(const std::vector<std::string>& deviceIds) {
  m_testDevices = deviceIds;
}

void LocalAds::Start(std::function<void(const std::vector<AdAdapterStatus>&)> done) {
  if (stallsStart) return;
  Later([this, done = std::move(done)] {
    m_isStarted = true;
    if (done) done({{.name = "HouseCards", .isReady = true}});
  });
}

void LocalAds::Load(AdKind kind, const std::string& unitId, AdListener listener) {
  // Raises the slot's generation, so an answer still queued for the previous load no longer
  // matches.
  Destroy(kind);
  Slot& slot = SlotOf(kind);
  slot.unitId = unitId;
  slot.listener = std::move(listener);
  slot.state = AdLoadState::Loading;
  if (stallsLoads) return;
  Later([this, kind, generation = slot.generation] { Answer(kind, generation); });
}

void LocalAds::Answer(AdKind kind, int generation) {
  Slot& slot = SlotOf(kind);
  // Two loads before one tick on a fresh slot get generations 1 and 2; the answer carrying 1 is
  // dropped here.
  if (slot.generation != generation || slot.state != AdLoadState::Loading) return;
  if (!m_isStarted || !loadError.empty()) {
    slot.state = AdLoadState::None;
    const std::string error = m_isStarted ? loadError : "the service has not started";
    if (slot.listener.failedToLoad) slot.listener.failedToLoad(error);
    return;
  }
  slot.state = AdLoadState::Ready;
  slot.tip = m_tipsShown++;
  const float height = kind == AdKind::TopBanner         ? kTopBannerPixels
                       : kind == AdKind::MediumRectangle ? kMediumRectanglePixels
                                                         : 0;
  if (slot.listener.loaded) slot.listener.loaded(height);
}

void LocalAds::Destroy(AdKind kind) {
  Slot& slot = SlotOf(kind);
  if (m_fullScreen == kind) m_fullScreen.reset();
  // The count must outlive the reset of the slot, or old answers could match again.
  const int generation = slot.generation + 1;
  slot = Slot();
  slot.generation = generation;
}

void LocalAds::SetBannerVisible(AdKind kind, bool isVisible) {
  Slot& slot = SlotOf(kind);
  if (!IsBanner(kind) || slot.state == AdLoadState::None || slot.state == AdLoadState::Loading) {
    return;
  }
  slot.state = isVisible ? AdLoadState::Showing : AdLoadState::Ready;
}

bool LocalAds::CanShow(AdKind kind) const {
  return !IsBanner(kind) && !refusesShow && !m_fullScreen &&
         SlotOf(kind).state == AdLoadState::Ready;
}

void LocalAds::Show(AdKind kind) {
  Slot& slot = SlotOf(kind);
  if (!CanShow(kind) || !showError.empty()) {
    const std::string error = showError.empty() ? "the ad is not ready" : showError;
    // Holds a copy of the listener, so the failure still reaches it if the slot is reloaded or
    // destroyed first.
    Later([listener = slot.listener, error] {
      if (listener.failedToShow) listener.failedToShow(error);
    });
    return;
  }
  slot.state = AdLoadState::Showing;
  m_fullScreen = kind;
  m_ticksLeft = static_cast<int>(kCountdownSeconds) * Clock::kTicksPerSecond;
}

void LocalAds::CloseFullScreen() {
  if (!m_fullScreen) return;
  const AdListener listener = SlotOf(*m_fullScreen).listener;
  // The slot itself stays in Showing, so the same ad cannot be shown again without a new Load.
  m_fullScreen.reset();
  Later([listener] {
    if (listener.closed) listener.closed();
  });
}

std::vector<AdInspection> LocalAds::Inspect() const {
  std::vector<AdInspection> lines;
  for (int i = 0; i < kAdKindCount; ++i) {
    lines.push_back({static_cast<AdKind>(i), m_slots[i].unitId, m_slots[i].state});
  }
  return lines;
}

std::vector<AdCard> LocalAds::Cards() const {
  const bool isTest = std::ranges::find(m_testDevices, deviceId) != m_testDevices.end();
  std::vector<AdCard> cards;
  for (int i = 0; i < kAdKindCount; ++i) {
    const auto kind = static_cast<AdKind>(i);
    // Full-screen cards go by m_fullScreen, because their slot still says Showing after they are
    // closed.
    if (IsBanner(kind) ? m_slots[i].state == AdLoadState::Showing : m_fullScreen == kind) {
      const float secondsLeft = IsBanner(kind) ? 0 : m_ticksLeft * Clock::kTickSeconds;
      cards.push_back({kind, m_slots[i].tip, isTest, secondsLeft});
    }
  }
  return cards;
}
