#include "game/util/numbers.h"

std::string FormatGrouped(int64_t number) {
  constexpr size_t kGroupDigits = 3;
  const size_t signLength = number < 0 ? 1 : 0;
  std::string text = std::to_string(number);
  for (size_t group = text.size(); group > signLength + kGroupDigits;) {
    group -= kGroupDigits;
    text.insert(group, ",");
  }
  return text;
}
