#include "engine/base/names.h"

#include <cctype>

namespace names_detail {
namespace {

// The identifier or number that a text ends with.
std::string_view LastWord(std::string_view text) {
  size_t begin = text.size();
  while (begin > 0 && (std::isalnum(text[begin - 1]) || text[begin - 1] == '_')) --begin;
  return text.substr(begin);
}

// The first template argument in "... [with T = Argument; ...]".
std::string_view FirstArgument(std::string_view signature) {
  signature.remove_prefix(signature.find("= ") + 2);
  return signature.substr(0, signature.find_first_of(";]"));
}

}  // namespace

// The argument reads "{(Side)-1, Side::Left, Side::Right, (Side)2}".
std::vector<EnumEntry> ParseEnumSignature(std::string_view signature) {
  std::string_view list = FirstArgument(signature);
  list.remove_suffix(1);

  std::vector<EnumEntry> entries;
  for (int offset = 0; offset < kEnumValueCount; ++offset) {
    const size_t comma = list.find(',');
    const std::string_view word = LastWord(list.substr(0, comma));
    if (!std::isdigit(word.front())) entries.push_back({kLowestEnumValue + offset, word});
    list.remove_prefix(comma + 1);
  }
  return entries;
}

std::string_view ParseTypeSignature(std::string_view signature) {
  return LastWord(FirstArgument(signature));
}

}  // namespace names_detail
