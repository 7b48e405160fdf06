// A value that changes over time, for clips and skeletons alike. In data it is a list of keys in
// order of time, each [seconds, value] or [seconds, value, ease]; or a bare value, which is held:
//
//   [[0, 0.6], [0.25, 1.1, "OutQuad"], [0.4, 1]]
//
// The ease shapes the way to its key, and is linear when left out. Two keys at one time make a
// jump. Switches and sprites change at their key. Outside its keys the value stays level.
#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/math.h"
#include "engine/tween/ease.h"

class JsonValue;
struct Sprite;

using KeyValue = std::variant<float, Vec2, Color, bool, const Sprite*>;

class Keyframes {
 public:
  // Every value is read as the type that `kind` holds.
  Keyframes(JsonValue json, const KeyValue& kind);

  KeyValue At(float time) const;
  float EndTime() const { return m_keys.back().time; }

 private:
  struct Key {
    float time = 0;
    KeyValue value;
    Ease ease = Ease::Linear;
  };

  std::vector<Key> m_keys;
};

// Both values are of one type. What cannot be added, a switch or a sprite, stays as `base`.
KeyValue AddScaled(const KeyValue& base, const KeyValue& addend, float factor);

// A time within an animation.
float ReadSeconds(JsonValue json);
// The length of an animation, which must not cut off its last key.
float ReadLength(JsonValue json, float lastKeyTime);

// What a track moves or an event calls: "Body/Eye:scale", or "scale" with an empty target.
struct Address {
  explicit Address(std::string_view text);

  std::string_view target;
  std::string_view member;
};
