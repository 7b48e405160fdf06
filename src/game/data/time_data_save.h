// The saved timers: cool-downs, daily gifts, the day counter and the prompts' state.
#pragma once

#include "game/data/date_time.h"

class Fields;

struct TimeDataSave {
  // A new record when none is stored or it cannot be read.
  static TimeDataSave Load();
  void Save() const;
  // Starts whatever is not set yet. `now` is the corrected UTC time.
  void Init(DateTime now);

  void Describe(Fields& field);

  // When the cool-downs end.
  DateTime m_adRewardCoin;
  DateTime m_adRewardGift;
  // When it was last taken.
  DateTime m_dailyReward;
  // Each window's gift is due after this local time.
  DateTime m_hotTimeReward1;
  DateTime m_hotTimeReward2;
  // When the day counter last moved.
  DateTime m_lastPlayTime;
  int m_dayCounter = 1;
  int m_adRemove = 0;
  int m_rateStage = 0;
  bool m_notification = false;
};
