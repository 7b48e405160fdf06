/*
 * Parses each language's file into a map from number to text, then walks the English map to write
 * one row for each number. Faulty lines and files are noted in the Packing and skipped, so a table
 * comes back even after errors, and the caller has to look at the noted errors before using it.
 */
#include "packer/text_table.h"

#include <algorithm>
#include <array>
#include <charconv>

#include <fmt/core.h>

#include "packer/packing.h"

namespace {

// In the order of the table's columns.
constexpr auto kLanguageCodes = std::to_array<std::string_view>(
    {"ko", "en", "ja", "zh_tw", "zh_cn", "hi", "ar", "ru", "de", "pl", "fr",
     "it", "es", "pt", "tr",    "th",    "vi", "id", "ms", "uk", "ro", "nl"});
constexpr std::string_view kEnglish = "en";

using Texts = std::map<int, SourceLine>;

void AddText(Texts& texts, const SourceLine& line) {
  int number = 0;
  // Parsing stops at the first character that is no part of the number, and that must be the bar:
  // "12|Hello" gives 12 and "Hello", while "12 |Hello" is refused.
  const auto [bar, error] = std::from_chars(line.text.begin(), line.text.end(), number);
  if (error != std::errc() || bar == line.text.end() || *bar != '|') {
    line.place.Fail("expected number|text");
  }
  const std::string_view text(bar + 1, line.text.end());
  if (text.find('|') != text.npos) line.place.Fail("a text cannot hold '|'");

  const auto [first, isNew] = texts.emplace(number, SourceLine{line.place, text});
  if (!isNew) {
    line.place.Fail(fmt::format("text {} is also on line {}", number, first->second.place.line));
  }
}

Texts ReadLanguage(Packing& packing, const Source& source) {
  if (source.Folder() != "Table/Text" || std::ranges::count(kLanguageCodes, source.Stem()) == 0) {
    source.Fail("not one of the game's languages");
  }
  Texts texts;
  for (const SourceLine& line : source.ContentLines()) {
    // Each line is an attempt of its own, so one bad line does not hide the errors in those after
    // it.
    packing.Attempt([&] { AddText(texts, line); });
  }
  return texts;
}

void CheckNumbers(const Texts& texts, const Texts& english) {
  for (const auto& [number, line] : texts) {
    if (!english.contains(number)) line.place.Fail(fmt::format("English has no text {}", number));
  }
}

}  // namespace

std::string JoinTextTable(Packing& packing, const std::vector<Source>& languages) {
  std::map<std::string, Texts> byCode;
  for (const Source& source : languages) {
    // The right side is evaluated first, so a refused file leaves no entry in the map.
    packing.Attempt([&] { byCode[source.Stem()] = ReadLanguage(packing, source); });
  }
  // Without an English file this makes an empty map: every text of the other languages is then an
  // error, and the table has no rows. Later insertions into the map leave the reference valid.
  const Texts& english = byCode[std::string(kEnglish)];
  for (const auto& language : byCode) {
    packing.Attempt([&] { CheckNumbers(language.second, english); });
  }

  std::string table;
  for (const auto& [number, fallback] : english) {
    table += std::to_string(number);
    for (const std::string_view code : kLanguageCodes) {
      const Texts& texts = byCode[std::string(code)];
      table += '|';
      // A missing translation is filled with the English text. If only English has "7|Play", the
      // row is 7 followed by "|Play" 22 times.
      table += texts.contains(number) ? texts.at(number).text : fallback.text;
    }
    table += '\n';
  }
  return table;
}
