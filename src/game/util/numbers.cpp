/*
 * Writes a number in decimal and then inserts separators from the right. The language decides the
 * separator, how many digits a number needs before it is grouped, and whether the groups after the
 * first have two digits.
 */
#include "game/util/numbers.h"

#include "game/data/table_data_manager.h"

namespace {

constexpr std::string_view kNoBreakSpace = "\u00A0";
constexpr std::string_view kNarrowNoBreakSpace = "\u202F";

struct Grouping {
  std::string_view separator = ",";
  // Hindi groups the thousands, then every two digits.
  bool inLakhs = false;
  // Spanish and Polish leave a number of four digits whole.
  size_t leastDigits = 4;
};

Grouping GroupingOf(Language language) {
  switch (language) {
    case Language::HI: return {.inLakhs = true};
    case Language::DE:
    case Language::IT:
    case Language::PT:
    case Language::TR:
    case Language::VI:
    case Language::ID:
    case Language::RO:
    case Language::NL: return {.separator = "."};
    case Language::ES: return {.separator = ".", .leastDigits = 5};
    case Language::FR: return {.separator = kNarrowNoBreakSpace};
    case Language::RU:
    case Language::UK: return {.separator = kNoBreakSpace};
    case Language::PL: return {.separator = kNoBreakSpace, .leastDigits = 5};
    default: return {};
  }
}

}  // namespace

std::string FormatGrouped(int64_t number, Language language) {
  constexpr size_t kThousands = 3;
  constexpr size_t kLakhGroup = 2;
  const Grouping grouping = GroupingOf(language);
  // The sign is not counted as a digit, so -123456 becomes -123,456 with no separator straight
  // after the minus.
  const size_t signLength = number < 0 ? 1 : 0;
  std::string text = std::to_string(number);
  if (text.size() - signLength < grouping.leastDigits) return text;
  size_t groupDigits = kThousands;
  // Going from the right keeps `group` valid, since an insertion shifts only what follows it. For
  // Hindi, 1234567 is cut at 4 and then, in steps of two, at 2: 12,34,567.
  for (size_t group = text.size(); group > signLength + groupDigits;) {
    group -= groupDigits;
    text.insert(group, grouping.separator);
    if (grouping.inLakhs) groupDigits = kLakhGroup;
  }
  return text;
}

std::string FormatGrouped(int64_t number) {
  return FormatGrouped(number, TableDataManager::Instance().CurrentLanguage());
}
