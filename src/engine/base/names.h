// The names of types and of enumeration values, as the source spells them. They are read from the
// compiler's own function signatures, so no list has to be kept in step with a declaration.
#pragma once

#include <algorithm>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

struct EnumEntry {
  int value;
  std::string_view name;
};

namespace names_detail {

constexpr int kLowestEnumValue = -64;
constexpr int kEnumValueCount = 192;

template <auto... Values>
constexpr std::string_view Signature() {
  return __PRETTY_FUNCTION__;
}

template <class E, int... Offsets>
constexpr std::string_view EnumSignature(std::integer_sequence<int, Offsets...>) {
  return Signature<static_cast<E>(kLowestEnumValue + Offsets)...>();
}

std::vector<EnumEntry> ParseEnumSignature(std::string_view signature);
std::string_view ParseTypeSignature(std::string_view signature);

}  // namespace names_detail

// An `enum class` whose values lie between -64 and 127.
template <class E>
concept NamedEnum = std::is_enum_v<E> && std::is_same_v < std::underlying_type_t<E>,
int > ;

// The enumeration's values in ascending order.
template <NamedEnum E>
const std::vector<EnumEntry>& EnumEntries() {
  using namespace names_detail;
  static const std::vector<EnumEntry> entries =
      ParseEnumSignature(EnumSignature<E>(std::make_integer_sequence<int, kEnumValueCount>()));
  return entries;
}

// Empty for a value that has no name.
template <NamedEnum E>
std::string_view EnumName(E value) {
  const auto& entries = EnumEntries<E>();
  const auto entry = std::ranges::find(entries, static_cast<int>(value), &EnumEntry::value);
  return entry == entries.end() ? std::string_view() : entry->name;
}

// Without its namespaces.
template <class T>
std::string_view TypeName() {
  return names_detail::ParseTypeSignature(__PRETTY_FUNCTION__);
}
