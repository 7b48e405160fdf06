// The two daily hot-time windows, each with a gift. All their times are on the local wall clock.
#pragma once

#include "game/data/time_data_save.h"

constexpr int HOT_TIME1_START = 11;
constexpr int HOT_TIME1_END = 13;
constexpr int HOT_TIME2_START = 20;
constexpr int HOT_TIME2_END = 22;

struct HotTime {
  bool Contains(DateTime time) const { return time.Hour() >= startHour && time.Hour() < endHour; }
  DateTime StartOn(DateTime day) const { return day.Date() + std::chrono::hours(startHour); }
  // What to store for the gift to be due from that day's window on.
  DateTime GiftTimeOn(DateTime day) const { return StartOn(day) - std::chrono::minutes(1); }

  int startHour;
  int endHour;
  DateTime TimeDataSave::*giftTime;
};

constexpr HotTime kHotTimes[] = {
    {HOT_TIME1_START, HOT_TIME1_END, &TimeDataSave::m_hotTimeReward1},
    {HOT_TIME2_START, HOT_TIME2_END, &TimeDataSave::m_hotTimeReward2},
};
