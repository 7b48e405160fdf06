// Table texts with their placeholders filled in: LocalText(kStageTitle, 12) gives "Stage 12".
// Translators may get a placeholder wrong, so one that cannot be filled just stays as it is.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// A whole number or a text.
struct TextValue {
  TextValue(long long number) : text(std::to_string(number)) {}
  TextValue(std::convertible_to<std::string_view> auto const& words) : text(words) {}

  std::string text;
};

// Puts the first value in place of every "{0}", the second in place of "{1}", and so on to "{9}".
std::string FormatText(std::string_view pattern, std::initializer_list<TextValue> values);

// In the current language.
std::string LocalText(int number);

// The word for a stage and its number, which no line parts: "Stage 12".
std::string StageTitle(int stage);

template <class... Values>
std::string LocalText(int number, const Values&... values) {
  return FormatText(LocalText(number), {TextValue(values)...});
}
