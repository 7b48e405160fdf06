// A seeded generator with its own range functions: the standard distributions differ between
// libraries, and a seed must give the same run everywhere.
#pragma once

#include <cstdint>
#include <iterator>

class Random {
 public:
  explicit Random(uint64_t seed) : m_state(seed) {}

  uint64_t Next();

  // From `min` up to but not including `end`; `min` when the range is empty.
  int Range(int min, int end);
  float Range(float min, float max);

  // The list must not be empty.
  template <class List>
  auto& Pick(List& list) {
    return list[Range(0, static_cast<int>(std::size(list)))];
  }

 private:
  uint64_t m_state;
};
