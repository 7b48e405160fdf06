/*
 * Turns each triangle of each batch into a polygon in pixels, cuts it by the four sides of the
 * visible rectangle and adds up what is left. Triangles that overlap are each counted in full, as
 * each of them is painted.
 */
#include "playtest/covered_pixels.h"

#include <cmath>
#include <vector>

#include "engine/render/draw_list.h"

namespace {

using Polygon = std::vector<Vec2>;

// Keeps the part of the polygon where the coordinate `axis` is at least `bound` times `side`,
// where side is 1 for a lower bound and -1 for an upper one.
Polygon Cut(const Polygon& polygon, int axis, float bound, float side) {
  Polygon kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 from = polygon[i];
    const Vec2 to = polygon[(i + 1) % polygon.size()];
    const float fromInside = (from[axis] - bound) * side;
    const float toInside = (to[axis] - bound) * side;
    if (fromInside >= 0) kept.push_back(from);
    // The edge crosses the bound, so the crossing point joins the polygon. From -2 to 6 inside, it
    // lies at -2 / (-2 - 6) = 0.25 of the way. The signs differ, so the divisor is not zero.
    if ((fromInside < 0) != (toInside < 0)) {
      kept.push_back(from + (to - from) * (fromInside / (fromInside - toInside)));
    }
  }
  return kept;
}

double Area(const Polygon& polygon) {
  double twice = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i];
    const Vec2 b = polygon[(i + 1) % polygon.size()];
    twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  // The sum's sign depends on which way the corners run, and only the size matters. A polygon that
  // was cut away entirely gives 0.
  return std::abs(twice) / 2;
}

}  // namespace

double CoveredPixels(const DrawList& list) {
  const Vec2 screen(list.ScreenSize());
  double pixels = 0;
  for (const DrawList::Batch& batch : list.Batches()) {
    const Rect bounds = batch.state.clip.value_or(Rect{{}, screen}).Intersection({{}, screen});
    const auto corner = [&](uint32_t i) {
      const uint16_t index = list.Indices()[batch.firstIndex + i];
      const Vec3 position = list.Vertices()[batch.firstVertex + index].position;
      // Positions run from -1 to 1 across the screen: 0 on a screen 720 wide lands at 360.
      return (Vec2(position) + 1.f) * 0.5f * screen;
    };
    for (uint32_t i = 0; i + 2 < batch.indexCount; i += 3) {
      Polygon polygon{corner(i), corner(i + 1), corner(i + 2)};
      for (int axis = 0; axis < 2; ++axis) {
        polygon = Cut(polygon, axis, bounds.min[axis], 1);
        polygon = Cut(polygon, axis, bounds.max[axis], -1);
      }
      pixels += Area(polygon);
    }
  }
  return pixels;
}
