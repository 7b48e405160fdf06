// Counts and amounts, as the player's records keep them and as the player reads them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "game/data/language.h"

// With the language's group separators: "1,234,567" in English, "1.234.567" in German, and
// "12,34,567" in Hindi.
std::string FormatGrouped(int64_t number, Language language);
// In the chosen language.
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

// How much a count-up of `amount` coins adds a frame: the bigger the gift, the bigger the steps, so
// that no count-up drags on.
constexpr int CountUpStep(int amount) {
  constexpr std::pair<int, int> kStepsBelow[] = {
      {100, 20}, {500, 50}, {5001, 200}, {50000, 1000}, {500000, 10000}};
  constexpr int kLargestStep = 50000;
  for (const auto& [below, step] : kStepsBelow) {
    if (amount < below) return step;
  }
  return kLargestStep;
}
