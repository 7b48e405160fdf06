// A date and a time of day in the years 1 to 9999, as saved records hold them. It is either UTC or
// a reading of the local wall clock; comparing and subtracting take no notice of which.
//
// Stored as "2025-06-16T09:00:00", with a "Z" after it for UTC. Fractions of a second are lost.
// Any other text is a DataError.
#pragma once

#include <chrono>
#include <string>

class JsonOutput;
class JsonValue;

using TimeSpan = std::chrono::milliseconds;

class DateTime {
 public:
  // The minimum date, which stands for "not set".
  DateTime() = default;

  // A time outside the years 1 to 9999 becomes the nearest within them, here and in all sums.
  static DateTime Utc(std::chrono::sys_time<TimeSpan> time);
  static DateTime Local(std::chrono::local_time<TimeSpan> time);

  // The device's clock, which the player can set. See TimeManager::Now.
  static DateTime UtcNow();
  static DateTime LocalNow();

  bool IsSet() const { return *this != DateTime(); }
  // The midnight that began this day.
  DateTime Date() const;
  int Hour() const;
  std::chrono::local_seconds WallClock() const;
  std::string ToText() const;

  DateTime operator+(TimeSpan span) const { return {m_sinceEpoch + span, m_isUtc}; }
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime other) const { return m_sinceEpoch - other.m_sinceEpoch; }
  bool operator==(const DateTime& other) const { return m_sinceEpoch == other.m_sinceEpoch; }
  auto operator<=>(const DateTime& other) const { return m_sinceEpoch <=> other.m_sinceEpoch; }

 private:
  static constexpr TimeSpan kMin =
      std::chrono::sys_days(std::chrono::year(1) / 1 / 1).time_since_epoch();
  static constexpr TimeSpan kMax =
      std::chrono::sys_days(std::chrono::year(10000) / 1 / 1).time_since_epoch() - TimeSpan(1);

  DateTime(TimeSpan sinceEpoch, bool isUtc);

  TimeSpan m_sinceEpoch = kMin;
  bool m_isUtc = false;
};

void ReadJson(JsonValue json, DateTime& value);
void WriteJson(JsonOutput json, const DateTime& value);
