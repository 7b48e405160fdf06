#include "engine/base/curve.h"

#include <algorithm>

float Curve::Evaluate(float time) const {
  const auto after = std::ranges::upper_bound(m_keys, time, {}, &Key::time);
  if (after == m_keys.begin()) return after->value;
  const Key& from = after[-1];
  if (after == m_keys.end()) return from.value;

  // A cubic Hermite segment, written as a straight line plus the bend that the slopes add.
  const float span = after->time - from.time;
  const float rise = after->value - from.value;
  const float leave = from.slope ? *from.slope * span - rise : 0;
  const float arrive = after->slope ? *after->slope * span - rise : 0;
  const float t = (time - from.time) / span;
  return from.value + rise * t + t * (1 - t) * (leave * (1 - t) - arrive * t);
}
