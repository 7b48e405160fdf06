/*
 * Builds, splits and stores points in time that are marked as UTC or local. The factories and day
 * arithmetic here go through one constructor, which clamps to the allowed range. JSON text is
 * parsed leniently, then accepted only if ToText gives back exactly the same text.
 */
#include "game/data/date_time.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

#include "engine/engine.h"
#include "engine/host.h"
#include "engine/io/json.h"

using namespace std::chrono;

namespace {

// Leniently: the caller tells a sound text by its being written back the same.
DateTime Parse(std::string_view text) {
  const auto number = [text](size_t at, size_t length) {
    // The start is capped because substr throws when it lies past the end. Missing digits then
    // read as 0.
    const std::string_view digits = text.substr(std::min(at, text.size()), length);
    int value = 0;
    std::from_chars(digits.begin(), digits.end(), value);
    return value;
  };
  const year_month_day date = year(number(0, 4)) / number(5, 2) / number(8, 2);
  // A date such as February 30 gives the default time, whose text cannot match the input, so
  // ReadJson refuses it.
  if (!date.ok()) return {};

  // Hour 25 is not refused here but runs into the next day, which the comparison in ReadJson
  // catches.
  const seconds time = hours(number(11, 2)) + minutes(number(14, 2)) + seconds(number(17, 2));
  return text.ends_with('Z') ? DateTime::Utc(sys_days(date) + time)
                             : DateTime::Local(local_days(date) + time);
}

}  // namespace

DateTime::DateTime(TimeSpan sinceEpoch, bool isUtc)
    : m_sinceEpoch(std::clamp(sinceEpoch, kMin, kMax)), m_isUtc(isUtc) {}

DateTime DateTime::Utc(sys_time<TimeSpan> time) {
  return {time.time_since_epoch(), true};
}

DateTime DateTime::Local(local_time<TimeSpan> time) {
  return {time.time_since_epoch(), false};
}

DateTime DateTime::UtcNow() {
  return Utc(floor<TimeSpan>(TheEngine().GetHost().UtcNow()));
}

DateTime DateTime::LocalNow() {
  return {UtcNow().m_sinceEpoch + TheEngine().GetHost().UtcOffset(), false};
}

DateTime DateTime::Date() const {
  // Rounds towards the past, so a time before the epoch also falls to the start of its own day.
  return {floor<days>(m_sinceEpoch), m_isUtc};
}

int DateTime::Hour() const {
  return static_cast<int>((*this - Date()) / 1h);
}

local_seconds DateTime::WallClock() const {
  return local_seconds(floor<seconds>(m_sinceEpoch));
}

std::string DateTime::ToText() const {
  const year_month_day date(floor<days>(WallClock()));
  const hh_mm_ss time(*this - Date());
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}", int(date.year()),
                     unsigned(date.month()), unsigned(date.day()), time.hours().count(),
                     time.minutes().count(), time.seconds().count(), m_isUtc ? "Z" : "");
}

void ReadJson(JsonValue json, DateTime& value) {
  const DateTime read = Parse(json.AsString());
  // ToText writes whole seconds, so a text with a fraction of a second is refused as well.
  if (read.ToText() != json.AsString()) json.Fail("expected a time like 2025-06-16T09:00:00Z");
  value = read;
}

void WriteJson(JsonOutput json, const DateTime& value) {
  json.SetString(value.ToText());
}
