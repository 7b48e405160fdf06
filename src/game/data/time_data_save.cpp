/*
 * Keeps the player's timers in one stored record under kKey. Load gives a default record when
 * nothing usable is stored, Init fills in what is still unset, and Save writes the whole record
 * back; Init saves nothing itself.
 */
#include "game/data/time_data_save.h"

#include "engine/io/fields.h"
#include "game/data/game_data.h"
#include "game/data/hot_time.h"

namespace {

constexpr const char* kKey = "TimeDataSave";
constexpr int kFirstRateStage = 24;

}  // namespace

TimeDataSave TimeDataSave::Load() {
  return GameData::LoadFromPlayerPrefs<TimeDataSave>(kKey).value_or(TimeDataSave());
}

void TimeDataSave::Save() const {
  GameData::SaveToPlayerPrefs(kKey, *this);
}

void TimeDataSave::Init(DateTime now) {
  // Decided before the loop below fills m_lastPlayTime; after it a new record could no longer be
  // told from an old one.
  const bool isNew = !m_lastPlayTime.IsSet();
  if (isNew) {
    m_rateStage = kFirstRateStage;
    m_notification = true;
  }
  for (DateTime* time : {&m_adRewardCoin, &m_adRewardGift, &m_lastPlayTime}) {
    if (!time->IsSet()) *time = now;
  }

  const DateTime today = DateTime::LocalNow();
  const DateTime tomorrow = today + std::chrono::days(1);
  for (const HotTime& window : kHotTimes) {
    DateTime& giftTime = this->*window.giftTime;
    // The day is picked by local time, not by `now`. Outside the window the gift falls to
    // tomorrow, even if today's window has yet to open.
    if (!giftTime.IsSet()) giftTime = window.GiftTimeOn(window.Contains(today) ? today : tomorrow);
  }
}

void TimeDataSave::Describe(Fields& field) {
  field("m_adRewardCoin", m_adRewardCoin);
  field("m_adRewardGift", m_adRewardGift);
  field("m_dailyReward", m_dailyReward);
  field("m_hotTimeReward1", m_hotTimeReward1);
  field("m_hotTimeReward2", m_hotTimeReward2);
  field("m_lastPlayTime", m_lastPlayTime);
  field("m_dayCounter", m_dayCounter);
  field("m_adRemove", m_adRemove);
  field("m_rateStage", m_rateStage);
  field("m_notification", m_notification);
}
