/*
 * Fills numbered placeholders in table texts in one pass from left to right.
 */
#include "game/data/local_text.h"

#include "game/data/table_data_manager.h"

namespace {

constexpr int kStageText = 39;
constexpr std::string_view kNoBreakSpace = "\u00A0";

constexpr size_t kPlaceholderLength = std::string_view("{0}").size();

// Null unless the text opens with a placeholder for one of the values.
const TextValue* ValueAtStart(std::string_view text, std::initializer_list<TextValue> values) {
  if (text.size() < kPlaceholderLength || text[0] != '{' || text[2] != '}') return nullptr;
  // With two values, "{1}" gives index 1, while "{2}" and "{x}" fall outside the range and give
  // null.
  const int index = text[1] - '0';
  return index >= 0 && index < std::ssize(values) ? values.begin() + index : nullptr;
}

}  // namespace

// "{0}/{1}" with 3 and 5 gives "3/5". Inserted text is not scanned again, so braces inside a value
// stay as they are. Other text is copied byte by byte, which leaves UTF-8 intact.
std::string FormatText(std::string_view pattern, std::initializer_list<TextValue> values) {
  std::string text;
  while (!pattern.empty()) {
    const TextValue* value = ValueAtStart(pattern, values);
    text += value ? value->text : pattern.substr(0, 1);
    pattern.remove_prefix(value ? kPlaceholderLength : 1);
  }
  return text;
}

std::string LocalText(int number) {
  return TableDataManager::Instance().GetLocalizeText(number);
}

std::string StageTitle(int stage) {
  return LocalText(kStageText) + std::string(kNoBreakSpace) + std::to_string(stage);
}
