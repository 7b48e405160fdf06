/*
 * Passes dates through their JSON text form and checks what is kept, refused and clamped. Read
 * goes from text to a DateTime, and ToJson or ToText leads back, with the trailing Z kept just
 * where it was given.
 */
#include "game/data/date_time.h"

#include <gtest/gtest.h>

#include "engine/io/fields.h"

namespace {

DateTime Read(const std::string& text) {
  // The text is put between quotes unescaped, so it must hold no quote or backslash of its own.
  return FromJson<DateTime>('"' + text + '"', "time");
}

TEST(DateTimeTest, StoredTextsComeBackTheSame) {
  // Covers the first and last storable years, a second before the Unix epoch and a leap day. Year
  // 1 is the value that counts as not set.
  for (const std::string text : {"0001-01-01T00:00:00", "1969-12-31T23:59:59Z",
                                 "2024-02-29T10:59:00", "9999-12-31T23:59:59Z"}) {
    EXPECT_EQ(ToJson(Read(text)), '"' + text + '"');
  }
  EXPECT_FALSE(Read("0001-01-01T00:00:00").IsSet());
}

TEST(DateTimeTest, RefusesAnyOtherText) {
  for (const char* text :
       {"", "Z", "2024-01-01", "0000-12-31T00:00:00", "2023-02-29T00:00:00", "2024-13-01T00:00:00",
        "2024-01-01T24:00:00", "2024-01-01T00:00:60", "2024-01-01T-1:00:00", "-024-01-01T00:00:00",
        "9999-12-31T99:99:99", "2024-01-01 00:00:00", "2024-01-01T00:00:00ZZ"}) {
    EXPECT_THROW(Read(text), DataError) << text;
  }
}

TEST(DateTimeTest, SumsStayWithinWhatCanBeStored) {
  const std::chrono::days day(1);
  // Half a day is left before the end of year 9999, so a whole day more stops at its last second.
  EXPECT_EQ((Read("9999-12-31T12:00:00Z") + day).ToText(), "9999-12-31T23:59:59Z");
  EXPECT_EQ((DateTime() - day).ToText(), "0001-01-01T00:00:00");
}

}  // namespace
