/*
 * Reads a list of colour keys in order of time and blends between the two keys on either side of
 * the time asked for.
 */
#include "engine/particles/gradient.h"

#include <algorithm>

#include "engine/io/fields.h"

Color Gradient::Evaluate(float time) const {
  if (m_keys.empty()) return kWhite;
  const auto after = std::ranges::upper_bound(m_keys, time, {}, &Key::time);
  if (after == m_keys.begin()) return after->color;
  // The time lies at or after this key and before the next, so the division below is never by 0.
  // Of several keys at one time the last is taken, which makes a sharp step.
  const Key& from = after[-1];
  if (after == m_keys.end()) return from.color;
  return glm::mix(from.color, after->color, (time - from.time) / (after->time - from.time));
}

void ReadJson(JsonValue json, Gradient& gradient) {
  std::vector<Gradient::Key> keys(json.ElementCount());
  for (size_t i = 0; i < keys.size(); ++i) {
    const JsonValue entry = json.Element(i);
    if (entry.IsString()) {
      // Three colours get the times 0, 0.5 and 1. A lone one gets 0, as it would otherwise divide
      // 0 by 0.
      keys[i].time = i == 0 ? 0 : static_cast<float>(i) / static_cast<float>(keys.size() - 1);
      ReadJson(entry, keys[i].color);
    } else {
      ExpectElementCount(entry, 2);
      ReadJson(entry.Element(0), keys[i].time);
      ReadJson(entry.Element(1), keys[i].color);
    }
    if (i > 0 && keys[i].time < keys[i - 1].time) entry.Fail("keys go in order of time");
  }
  gradient.m_keys = std::move(keys);
}
