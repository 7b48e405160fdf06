/*
 * Reads lists of timed values and interpolates between them, with the helpers for times and
 * addresses that clips share. The type of a value is fixed by the kind given at construction, and
 * the arithmetic relies on all keys of one list having that type.
 */
#include "engine/animation/keyframes.h"

#include <algorithm>

#include "engine/io/resources.h"
#include "engine/render/sprite.h"

namespace {

constexpr float kLongestSeconds = 3600;

KeyValue ReadValue(JsonValue json, KeyValue value) {
  // The copy of the kind selects the ReadJson overload, and its type stays as it was.
  std::visit([&](auto& held) { ReadJson(json, held); }, value);
  return value;
}

}  // namespace

Keyframes::Keyframes(JsonValue json, const KeyValue& kind) {
  // [1, 2] is one bare value held from time 0, while [[0, 1], [2, 3]] is a list of two keys.
  if (!json.IsArray() || !json.Element(0).IsArray()) {
    m_keys.push_back({0, ReadValue(json, kind)});
    return;
  }
  for (size_t i = 0; i < json.ElementCount(); ++i) {
    const JsonValue entry = json.Element(i);
    if (entry.ElementCount() > 3) entry.Fail("expected [seconds, value] or [seconds, value, ease]");
    Key key{ReadSeconds(entry.Element(0)), ReadValue(entry.Element(1), kind)};
    if (entry.ElementCount() == 3) ReadJson(entry.Element(2), key.ease);
    if (i > 0 && key.time < EndTime()) entry.Fail("keys go in order of time");
    m_keys.push_back(key);
  }
}

KeyValue Keyframes::At(float time) const {
  // Finds the first key later than the time, so of two keys at one time the second applies, and
  // the division below never meets a zero span.
  const auto to = std::ranges::upper_bound(m_keys, time, {}, &Key::time);
  if (to == m_keys.begin()) return to->value;
  const Key& from = to[-1];
  if (to == m_keys.end()) return from.value;

  const float progress = Eased(to->ease, (time - from.time) / (to->time - from.time));
  // From 0.6 at 0 to 1.1 at 0.25, linear, time 0.125 gives 0.6 + 0.5 * 0.5 = 0.85. For a switch or
  // sprite the outer call returns the earlier key's value.
  return AddScaled(from.value, AddScaled(to->value, from.value, -1), progress);
}

KeyValue AddScaled(const KeyValue& base, const KeyValue& addend, float factor) {
  const auto add = [&]<class T>(const T& value) -> KeyValue {
    // A bool would otherwise be added as a number and come back as a float.
    if constexpr (std::is_same_v<T, bool> || std::is_pointer_v<T>) {
      return value;
    } else {
      return value + std::get<T>(addend) * factor;
    }
  };
  return std::visit(add, base);
}

float ReadSeconds(JsonValue json) {
  const float seconds = json.AsFloat();
  if (seconds < 0 || seconds > kLongestSeconds) json.Fail("expected seconds, from 0 to an hour");
  return seconds;
}

float ReadLength(JsonValue json, float lastKeyTime) {
  const float length = ReadSeconds(json);
  if (length < lastKeyTime) json.Fail("the length ends before the last key or event");
  return length;
}

// Both parts are views into the text, which must outlive them.
Address::Address(std::string_view text) : member(text) {
  const size_t colon = text.find(':');
  if (colon == text.npos) return;
  target = text.substr(0, colon);
  member = text.substr(colon + 1);
}
