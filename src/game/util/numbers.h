// Counts and amounts, as the player's records keep them and as the player reads them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

// With group separators: "1,234,567".
std::string FormatGrouped(int64_t number);

// The nearest int, so that a sum stops at the limit and does not wrap.
constexpr int SaturateToInt(int64_t number) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<int64_t>(number, Limits::min(), Limits::max()));
}

constexpr int SaturatingAdd(int a, int b) {
  return SaturateToInt(int64_t{a} + b);
}

constexpr int SaturatingSubtract(int a, int b) {
  return SaturateToInt(int64_t{a} - b);
}
