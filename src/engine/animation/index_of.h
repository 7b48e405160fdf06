// Animation data refers to its parts by name in files, and by index once it is read.
#pragma once

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

template <class T, class NameOf = std::identity>
std::optional<size_t> IndexOf(const std::vector<T>& list, std::string_view name,
                              NameOf nameOf = {}) {
  const auto found = std::ranges::find(list, name, nameOf);
  if (found == list.end()) return std::nullopt;
  return static_cast<size_t>(found - list.begin());
}
