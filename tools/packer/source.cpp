/*
 * Cuts a source into lines that know their place, and text into words and numbers; what does not
 * fit becomes a DataError that names the place. The text of a SourceLine is a view into its
 * Source, which must outlive it unchanged.
 */
#include "packer/source.h"

#include <charconv>

#include <fmt/core.h>

#include "engine/io/data_error.h"

std::string Place::ToText() const {
  return line > 0 ? fmt::format("{}:{}", path, line) : path;
}

void Place::Fail(std::string_view problem) const {
  throw DataError(fmt::format("{}: {}", ToText(), problem));
}

double Place::Number(std::string_view word, double min, double max) const {
  double value = 0;
  const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
  // The whole word must be used up, so "12px" fails. The range test is negated so that NaN, for
  // which every comparison is false, fails too.
  if (error != std::errc() || end != word.end() || !(value >= min && value <= max)) {
    Fail(fmt::format("expected a number from {} to {}, found \"{}\"", min, max, word));
  }
  return value;
}

std::vector<SourceLine> Source::Lines() const {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  std::string_view rest = text;
  if (rest.starts_with(kByteOrderMark)) rest.remove_prefix(kByteOrderMark.size());

  std::vector<SourceLine> lines;
  for (int number = 1; !rest.empty(); ++number) {
    std::string_view line = rest.substr(0, rest.find('\n'));
    rest.remove_prefix(std::min(rest.size(), line.size() + 1));
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back({{path, number}, line});
  }
  return lines;
}

std::vector<SourceLine> Source::ContentLines() const {
  std::vector<SourceLine> lines = Lines();
  std::erase_if(lines, [](const SourceLine& line) {
    const size_t first = line.text.find_first_not_of(" \t");
    return first == line.text.npos || line.text[first] == '#';
  });
  return lines;
}

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string> pieces;
  for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
    const size_t end = text.find_first_of(separators, start);
    // If the piece reaches the end of the text, end is npos: substr clamps the length, and the
    // next search finds nothing and ends the loop.
    pieces.emplace_back(text.substr(start, end - start));
    start = text.find_first_not_of(separators, end);
  }
  return pieces;
}
