// Vectors, colours, rectangles and placements. X runs right, y up, and z away from the viewer.
// Angles are degrees, counter-clockwise.
#pragma once

#include <optional>
#include <string_view>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec2i = glm::ivec2;

// Red, green, blue and alpha from 0 to 1, not premultiplied.
using Color = glm::vec4;

inline const Color kWhite{1, 1, 1, 1};
inline const Color kBlack{0, 0, 0, 1};

inline Color WithAlpha(Color color, float alpha) {
  return {color.r, color.g, color.b, alpha};
}

// "#rrggbb" or "#rrggbbaa"; nothing for any other text.
std::optional<Color> ParseColor(std::string_view text);

inline float Clamp01(float value) {
  return glm::clamp(value, 0.f, 1.f);
}

struct Rect {
  Vec2 min;
  Vec2 max;

  // The pivot, a fraction of the size, lies at the origin.
  static Rect AroundPivot(Vec2 size, Vec2 pivot = Vec2(0.5f)) {
    return {-size * pivot, size * (1.f - pivot)};
  }

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  Vec2 PointAt(Vec2 fraction) const { return min + Size() * fraction; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  Rect Intersection(const Rect& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
  }
  // An empty rectangle adds nothing, wherever it lies.
  Rect Union(const Rect& other) const;

  bool operator==(const Rect&) const = default;
};

// Maps a local space into another: any linear map in the plane, and a scale in depth.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  float zScale = 1;
  Vec3 origin;

  // A turn about x or y is seen from the front: it flattens the plane and leaves the depth alone.
  static Affine FromPlacement(Vec3 position, Vec3 angles, Vec3 scale);

  Vec3 MapDirection(Vec3 v) const { return {xAxis * v.x + yAxis * v.y, zScale * v.z}; }
  Vec3 Map(Vec3 point) const { return origin + MapDirection(point); }
  Vec3 Map(Vec2 point) const { return Map(Vec3(point, 0)); }
  Rect MapBounds(const Rect& rect) const;

  // A map that flattens the plane has no inverse; every point then comes back as the origin.
  Vec3 Unmap(Vec3 point) const;
  bool IsFlat() const { return xAxis.x * yAxis.y == xAxis.y * yAxis.x; }

  // First `inner`, then this. Inline, as it is made for nearly every quad.
  Affine operator*(const Affine& inner) const {
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y,
            xAxis * inner.yAxis.x + yAxis * inner.yAxis.y, zScale * inner.zScale,
            Map(inner.origin)};
  }
  bool operator==(const Affine&) const = default;
};
