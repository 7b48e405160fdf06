// The game's clock and timers. The clock is corrected by a time server at start-up, so that setting
// the device's clock hands out no reward early. Every change to a saved timer is stored at once;
// before Init nothing is due and nothing is stored.
//
// Give it an object of its own: that object outlasts the scene, and a second one removes itself.
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/data/time_data_save.h"

struct HotTime;

class TimeManager : public Component {
 public:
  static inline Handle<TimeManager> Instance;

  static constexpr std::chrono::seconds COOL_TIME_COIN{180};
  static constexpr std::chrono::seconds COOL_TIME_GIFT{1800};

  // Call it with the tables loaded and the notification permission asked for. It waits for the
  // time server, for a few seconds at worst.
  void Init();

  // UTC; the device's own when the server gave no answer.
  DateTime Now() const { return DateTime::UtcNow() + m_offsetTimeSec; }
  static std::optional<DateTime> GetNetworkTime();

  // The shop's free coins and the result window's gift. The time left is negative once it is over.
  void SetAdCoinCoolTime();
  TimeSpan GetAdCoinCoolTime() const;
  bool IsAdCoinCoolTime() const { return GetAdCoinCoolTime() > TimeSpan::zero(); }
  void SetAdGiftCoolTime();
  TimeSpan GetAdGiftCoolTime() const;
  bool IsAdGiftCoolTime() const { return GetAdGiftCoolTime() > TimeSpan::zero(); }

  // Days turn at midnight UTC. Without the server's time no daily reward is due.
  void SetDailyReward();
  bool IsDailyReward() const;
  // The days with play, today included.
  int GetDayCounter();

  // Hot time goes by the device's local time (hot_time.h).
  bool IsHotTime() const;
  bool IsHotTimeReward() const;
  // Offers the present window's gift, if it is due.
  void HotTimeReward();

  // Whether the last interstitial is long enough ago for another.
  bool IsAdTime() const;
  void SetAdTime() { m_adTime = Now(); }
  // Counts one that has closed. After enough of them ad removal is offered, once in a run.
  void ShowInterstitial() { ++m_adRemove; }
  void SetAdRemove(bool bReset);
  bool IsAdRemove() const;

  // Whether to ask for a rating, and putting the next asking off until a later stage.
  bool IsRateStage(int currentStage) const;
  void SetRateStage(int currentStage);

  bool IsNotification() const { return m_timeDataSave && m_timeDataSave->m_notification; }
  void SetNotification(bool bNoti);
  // Replaces what is scheduled by the announcements of the next days' hot times.
  void Initialize_Notification();

 protected:
  void OnCreate() override;

 private:
  // Sets one field of the record, if there is one, and saves it.
  template <class T>
  void Store(T TimeDataSave::*field, T value);
  TimeSpan TimeUntil(DateTime TimeDataSave::*field) const;
  bool IsToday(DateTime time) const { return time.Date() == Now().Date(); }
  const HotTime* HotTimeWithGift(DateTime localTime) const;

  std::optional<DateTime> m_netTime;
  TimeSpan m_offsetTimeSec{0};
  std::optional<TimeDataSave> m_timeDataSave;
  DateTime m_adTime;
  int m_adRemove = 0;
  bool m_noShowAdRemove = false;
};
