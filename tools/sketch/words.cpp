/*
 * Cuts text into words and converts numbers and colour letters. The words are views into the
 * caller's text, which must outlive them.
 */
#include "sketch/words.h"

#include <charconv>

#include <fmt/core.h>

#include "engine/io/data_error.h"

namespace {

constexpr std::string_view kColorLetters = "?RYGBPO.";  // By ColorType.
// With '\r' as a space, CRLF line endings leave no trace in the words.
constexpr std::string_view kSpaces = " \t\r";

}  // namespace

Words Split(std::string_view text, char separator) {
  Words parts;
  // "a,,b" gives "a", "" and "b"; empty text gives one empty part.
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    parts.push_back(text.substr(0, end));
  }
  parts.push_back(text);
  return parts;
}

Words SplitAtSpaces(std::string_view text) {
  Words words;
  for (size_t start, end = 0; (start = text.find_first_not_of(kSpaces, end)) != text.npos;) {
    end = text.find_first_of(kSpaces, start);
    words.push_back(text.substr(start, end - start));
  }
  return words;
}

int ParseNumber(std::string_view word) {
  int number = 0;
  const char* end = word.data() + word.size();
  // Parsing stops at the first non-digit, so "12x" fails the end check; empty or overflowing input
  // sets ec.
  const auto result = std::from_chars(word.data(), end, number);
  if (result.ec != std::errc() || result.ptr != end) Expected("a number", word);
  return number;
}

std::optional<ColorType> ColorOfLetter(char letter) {
  const size_t index = kColorLetters.find(letter);
  if (index == kColorLetters.npos) return std::nullopt;
  return static_cast<ColorType>(index);
}

char LetterOfColor(ColorType color) {
  const auto index = static_cast<size_t>(color);
  // An index of 8 or more would read past the table, so it yields '?'.
  return kColorLetters[index < kColorLetters.size() ? index : 0];
}

void Expected(std::string_view what, std::string_view found) {
  throw DataError(fmt::format("expected {}, found \"{}\"", what, found));
}
