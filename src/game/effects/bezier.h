// Points of the curves that flying things follow.
#pragma once

#include "engine/base/math.h"

namespace Bezier {

// The quadratic curve from `from` to `to`, drawn towards `control`, at `t` from 0 to 1.
inline Vec3 Bezier2(Vec3 from, Vec3 control, Vec3 to, float t) {
  const float rest = 1 - t;
  return rest * rest * from + 2 * rest * t * control + t * t * to;
}

}  // namespace Bezier
