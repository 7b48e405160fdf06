// Stepping round an enumeration, and using one as a set of bits.
#pragma once

#include "engine/base/names.h"

namespace Extensions {

// The next higher value; the first after the last, or after a value that has no name.
template <NamedEnum T>
T Next(T src) {
  const auto& entries = EnumEntries<T>();
  auto entry = std::ranges::find(entries, static_cast<int>(src), &EnumEntry::value);
  if (entry == entries.end() || ++entry == entries.end()) entry = entries.begin();
  return static_cast<T>(entry->value);
}

// The next lower value; the last before the first, or before a value that has no name.
template <NamedEnum T>
T Before(T src) {
  const auto& entries = EnumEntries<T>();
  auto entry = std::ranges::find(entries, static_cast<int>(src), &EnumEntry::value);
  if (entry == entries.begin()) entry = entries.end();
  return static_cast<T>(entry[-1].value);
}

}  // namespace Extensions

namespace EnumExtension::EnumFlagsHelper {

// Whether the two share a bit.
template <NamedEnum T>
constexpr bool IsSet(T flags, T flag) {
  return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

template <NamedEnum T>
constexpr T Set(T flags, T flag) {
  return static_cast<T>(static_cast<int>(flags) | static_cast<int>(flag));
}

template <NamedEnum T>
constexpr T Unset(T flags, T flag) {
  return static_cast<T>(static_cast<int>(flags) & ~static_cast<int>(flag));
}

}  // namespace EnumExtension::EnumFlagsHelper
