/*
 * Keeps a corrected clock, the saved reward times, and the counts behind interstitials and rating
 * prompts. OnCreate claims the single Instance and connects the ad and quit events. Init then
 * measures the offset that Now() adds, before it loads the record, because the record is
 * initialised with Now(). Later changes to the record mostly go through Store, which saves at
 * once.
 */
#include "game/core/time_manager.h"

#include <algorithm>
#include <climits>

#include "engine/engine.h"
#include "engine/host.h"
#include "engine/scene/scene.h"
#include "game/services/ad_manager.h"

namespace {

constexpr std::chrono::seconds kInterstitialGap{120};
constexpr int kInterstitialsBeforeOffer = 10;
constexpr int kStagesBetweenRatePrompts = 50;

}  // namespace

void TimeManager::OnCreate() {
  if (Instance) return Object().Destroy();

  Instance = this;
  TheEngine().GetScene().KeepAcrossScenes(Object());
  AdManager::ShowInterstitialEndCall.Connect(*this, [this] { ShowInterstitial(); });
  TheEngine().quitting.Connect(*this, [this] {
    if (m_timeDataSave) m_timeDataSave->Save();
  });
}

void TimeManager::Init() {
  m_netTime = GetNetworkTime();
  // If the server says 12:05 when the device says 12:00, the offset is 5 minutes and Now() gives
  // 12:05.
  if (m_netTime) m_offsetTimeSec = *m_netTime - DateTime::UtcNow();

  m_timeDataSave = TimeDataSave::Load();
  m_timeDataSave->Init(Now());
  m_timeDataSave->Save();

  // The gap counts from here, so the first interstitial has to wait for it too.
  SetAdTime();
  m_adRemove = 0;
  Initialize_Notification();
}

std::optional<DateTime> TimeManager::GetNetworkTime() {
  const auto time = TheEngine().GetHost().NetworkTime();
  if (!time) return std::nullopt;
  return DateTime::Utc(std::chrono::floor<TimeSpan>(*time));
}

template <class T>
void TimeManager::Store(T TimeDataSave::*field, T value) {
  if (!m_timeDataSave) return;
  (*m_timeDataSave).*field = value;
  m_timeDataSave->Save();
}

TimeSpan TimeManager::TimeUntil(DateTime TimeDataSave::*field) const {
  // A cooldown of 180 seconds read 50 seconds later gives 130. Without a record the zero means
  // that no cooldown is running.
  return m_timeDataSave ? (*m_timeDataSave).*field - Now() : TimeSpan::zero();
}

void TimeManager::SetAdCoinCoolTime() {
  Store(&TimeDataSave::m_adRewardCoin, Now() + COOL_TIME_COIN);
}

TimeSpan TimeManager::GetAdCoinCoolTime() const {
  return TimeUntil(&TimeDataSave::m_adRewardCoin);
}

void TimeManager::SetAdGiftCoolTime() {
  Store(&TimeDataSave::m_adRewardGift, Now() + COOL_TIME_GIFT);
}

TimeSpan TimeManager::GetAdGiftCoolTime() const {
  return TimeUntil(&TimeDataSave::m_adRewardGift);
}

void TimeManager::SetDailyReward() {
  Store(&TimeDataSave::m_dailyReward, Now());
}

bool TimeManager::IsDailyReward() const {
  return m_netTime && m_timeDataSave && !IsToday(m_timeDataSave->m_dailyReward);
}

int TimeManager::GetDayCounter() {
  if (!m_timeDataSave) return TimeDataSave().m_dayCounter;

  TimeDataSave& record = *m_timeDataSave;
  // The first call on a new date counts the day and stamps it; later calls on that date return the
  // same number.
  if (!IsToday(record.m_lastPlayTime)) {
    record.m_lastPlayTime = Now();
    if (record.m_dayCounter < INT_MAX) ++record.m_dayCounter;
    record.Save();
  }
  return record.m_dayCounter;
}

bool TimeManager::IsAdTime() const {
  return Now() - m_adTime > kInterstitialGap;
}

void TimeManager::SetAdRemove(bool bReset) {
  m_adRemove = bReset ? 0 : m_adRemove + 1;
  if (bReset) m_noShowAdRemove = true;
}

bool TimeManager::IsAdRemove() const {
  // The comparison is strict, so the offer needs a count of 11.
  return !m_noShowAdRemove && m_adRemove > kInterstitialsBeforeOffer;
}

bool TimeManager::IsRateStage(int currentStage) const {
  return m_timeDataSave && currentStage >= m_timeDataSave->m_rateStage;
}

void TimeManager::SetRateStage(int currentStage) {
  if (!m_timeDataSave) return;

  // Steps on until past the current stage: from 20, with stage 75 reached, it goes to 70 and then
  // 120. The wider type keeps the last step from overflowing near INT_MAX.
  int64_t next = m_timeDataSave->m_rateStage;
  while (next <= currentStage) next += kStagesBetweenRatePrompts;
  Store(&TimeDataSave::m_rateStage, static_cast<int>(std::min<int64_t>(next, INT_MAX)));
}

void TimeManager::SetNotification(bool bNoti) {
  // Stored first, because Initialize_Notification reads the flag back from the record.
  Store(&TimeDataSave::m_notification, bNoti);
  Initialize_Notification();
}
