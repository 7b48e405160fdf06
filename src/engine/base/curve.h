// A value that varies along an axis, usually time. In data it is a number, for a constant, or a
// list of keys, each [time, value] or [time, value, slope]. Beside a key with no slope the curve
// heads straight for its neighbour; before the first key and after the last it stays level.
#pragma once

#include <optional>
#include <vector>

class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    std::optional<float> slope = std::nullopt;
  };

  explicit Curve(float constant = 0) : m_keys{{0, constant}} {}
  // At least one key, in ascending order of time.
  explicit Curve(std::vector<Key> keys) : m_keys(std::move(keys)) {}

  // From (0, 0) to (1, 1).
  static Curve Linear() { return Curve(std::vector<Key>{{0, 0}, {1, 1}}); }

  float Evaluate(float time) const;

 private:
  std::vector<Key> m_keys;
};
