// A colour that varies from time 0 to 1. In data it is a list of colours, evenly spaced, or of
// [time, colour] keys. Before the first key and after the last it stays level; with none it is
// white.
#pragma once

#include <vector>

#include "engine/base/math.h"

class JsonValue;

class Gradient {
 public:
  Color Evaluate(float time) const;

  friend void ReadJson(JsonValue json, Gradient& gradient);

 private:
  struct Key {
    float time = 0;
    Color color = kWhite;
  };

  std::vector<Key> m_keys;
};
