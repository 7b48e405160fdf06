/*
 * Parses hexadecimal colours, joins rectangles, and builds, applies and inverts affine placements.
 */
#include "engine/base/math.h"

#include <charconv>
#include <cstdint>

std::optional<Color> ParseColor(std::string_view text) {
  const char* end = text.data() + text.size();
  const bool hasAlpha = text.size() == 9;
  uint32_t bits = 0;
  // Parsing must reach the end of the text, so "#12345g" is refused and not read in part.
  if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha) ||
      std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
    return std::nullopt;
  }
  // "#ff8000" becomes ff8000ff, which is opaque.
  if (!hasAlpha) bits = bits << 8 | 0xff;
  return Color(bits >> 24, bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff) / 255.f;
}

Rect Rect::Union(const Rect& other) const {
  // An empty rectangle must not stretch the result towards its corner.
  if (IsEmpty()) return other;
  if (other.IsEmpty()) return *this;
  return {glm::min(min, other.min), glm::max(max, other.max)};
}

Affine Affine::FromPlacement(Vec3 position, Vec3 angles, Vec3 scale) {
  if (angles == Vec3(0)) return {{scale.x, 0}, {0, scale.y}, scale.z, position};

  const Vec3 sin = glm::sin(glm::radians(angles));
  const Vec3 cos = glm::cos(glm::radians(angles));
  // Turns an axis, already turned about z, about x and then y, and drops its depth.
  const auto tilt = [&](Vec2 v) { return Vec2(cos.y * v.x + sin.y * sin.x * v.y, cos.x * v.y); };
  return {tilt({cos.z, sin.z}) * scale.x, tilt({-sin.z, cos.z}) * scale.y, scale.z, position};
}

Rect Affine::MapBounds(const Rect& rect) const {
  const Vec2 center = Map(rect.Center());
  const Vec2 half = rect.Size() * 0.5f;
  // Absolute values cover all four corners: a 4 by 2 rectangle turned by 90 degrees has a reach of
  // (1, 2), so its bounds are 2 by 4.
  const Vec2 reach = glm::abs(xAxis * half.x) + glm::abs(yAxis * half.y);
  return {center - reach, center + reach};
}

Vec3 Affine::Unmap(Vec3 point) const {
  const Vec3 v = point - origin;
  const float z = zScale == 0 ? 0 : v.z / zScale;
  // Leaves before the division by the determinant.
  if (IsFlat()) return {0, 0, z};

  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  return {(v.x * yAxis.y - v.y * yAxis.x) / determinant,
          (v.y * xAxis.x - v.x * xAxis.y) / determinant, z};
}
