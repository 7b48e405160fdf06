// The hot-time windows: their gifts, and the notifications that announce them.

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/host.h"
#include "engine/services/notifications.h"
#include "game/core/game_manager.h"
#include "game/core/player_asset_manager.h"
#include "game/core/time_manager.h"
#include "game/data/hot_time.h"
#include "game/data/local_text.h"
#include "game/ui/windows/ad_reward_window.h"
#include "game/ui/windows/window_manager.h"

namespace {

using std::chrono::days;

constexpr int kAnnouncementTitleText = 150;
constexpr int kAnnouncementBodyText = 151;
constexpr int kGiftTitleText = 152;
constexpr int kGiftInfoText = 153;

constexpr days kDaysAnnounced{5};
constexpr const char* kChannelId = "HotTime";

// Windows are tried in table order, so if two overlap the earlier entry wins. Null means that none
// is open.
const HotTime* HotTimeAt(DateTime localTime) {
  for (const HotTime& window : kHotTimes) {
    if (window.Contains(localTime)) return &window;
  }
  return nullptr;
}

void OfferGift() {
  using enum AdRewardWindow::ItemType;
  WindowManager* windows = WindowManager::Instance;
  auto* window = windows ? windows->Open<AdRewardWindow>(WindowIds::ad_reward_window) : nullptr;
  // Without a manager, or when the window does not open, there is nothing to fill in.
  if (!window) return;
  window->SetItem(LocalText(kGiftTitleText), LocalText(kGiftInfoText), Gold, None,
                  PlayerAssetManager::HOT_TIME_COIN, 0, [](int, int, int) {});
}

void EnsureChannel(Notifications& service) {
  constexpr auto kImportance = NotificationChannel::Importance::High;
  // A channel that already has the wanted importance is kept. One with another importance is
  // deleted and registered again under the same id, and a missing one takes the same path.
  if (const auto channel = service.FindChannel(kChannelId)) {
    if (channel->importance == kImportance) return;
    Log::Info("isChannel faise");
  }
  Log::Info("RegisterNotificationChannel");
  service.DeleteChannel(kChannelId);
  service.RegisterChannel({.id = kChannelId,
                           .name = kChannelId,
                           .description = "HotTime notifications",
                           .importance = kImportance,
                           .canShowBadge = true,
                           .isPrivateOnLockScreen = true});
}

// Of the first start after `localTime`.
Notification Announcement(const HotTime& window, DateTime localTime) {
  // Comparing whole hours is enough because windows start on the hour. For a start at 12, a time
  // of 11:59 gives today's 12:00, while 12:00 itself already gives tomorrow's.
  const DateTime day = localTime.Hour() < window.startHour ? localTime : localTime + days(1);
  return {.channelId = kChannelId,
          .title = LocalText(kAnnouncementTitleText),
          .text = fmt::format("{} ({:02}:00 ~ {:02}:00)", LocalText(kAnnouncementBodyText),
                              window.startHour, window.endHour),
          .fireTime = window.StartOn(day).WallClock(),
          .isBigText = true,
          .showsTimestamp = true};
}

}  // namespace

bool TimeManager::IsHotTime() const {
  return HotTimeAt(DateTime::LocalNow()) != nullptr;
}

const HotTime* TimeManager::HotTimeWithGift(DateTime localTime) const {
  const HotTime* window = HotTimeAt(localTime);
  // Each window points to its own gift-time field in the record, and the gift is due only strictly
  // after the time stored there. Both times are local.
  const bool isDue = window && m_timeDataSave && localTime > (*m_timeDataSave).*window->giftTime;
  return isDue ? window : nullptr;
}

bool TimeManager::IsHotTimeReward() const {
  return HotTimeWithGift(DateTime::LocalNow()) != nullptr;
}

void TimeManager::HotTimeReward() {
  const DateTime now = DateTime::LocalNow();
  // A window comes back only when there is a record, so the record can be used below without
  // another check.
  const HotTime* window = HotTimeWithGift(now);
  if (!window) return;

  (*m_timeDataSave).*window->giftTime = window->GiftTimeOn(now + days(1));
  // Saved before the window opens, so the gift is not due again today even if the game ends while
  // the offer is on screen.
  m_timeDataSave->Save();
  OfferGift();
}

void TimeManager::Initialize_Notification() {
  const GameManager* game = GameManager::Instance;
  // Until the record is loaded and the permission flag is set, the existing schedule is left
  // untouched.
  if (!m_timeDataSave || !game || !game->IsRequestNotificationPermission) return;

  Notifications& service = TheEngine().GetHost().GetServices().notifications;
  // Cancelling first keeps repeated calls from piling up duplicates, and leaves nothing scheduled
  // when notifications are switched off.
  service.CancelAll();
  if (!IsNotification()) return service.DeleteChannel(kChannelId);

  EnsureChannel(service);
  const DateTime now = DateTime::LocalNow();
  // Moving the same moment on by 0 to 4 days gives each window its next start and the four after
  // it.
  for (days ahead{0}; ahead < kDaysAnnounced; ++ahead) {
    for (const HotTime& window : kHotTimes) service.Schedule(Announcement(window, now + ahead));
  }
}
