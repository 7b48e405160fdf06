#include "packer/art/outline.h"

#include <algorithm>
#include <limits>

namespace {

// How far past a pixel's edge the filter of the halved copy still reaches, in pixels.
constexpr float kFilterReach = 2;
// An outline that leaves more than this share of the rectangle is not worth its extra corners.
constexpr float kLeastSaving = 0.04f;

// Keeps the side of the line where dot(normal, point) >= least.
std::vector<Vec2> Cut(const std::vector<Vec2>& polygon, Vec2 normal, float least) {
  std::vector<Vec2> kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 from = polygon[i];
    const Vec2 to = polygon[(i + 1) % polygon.size()];
    const float fromSide = glm::dot(normal, from) - least;
    const float toSide = glm::dot(normal, to) - least;
    if (fromSide >= 0) kept.push_back(from);
    if ((fromSide < 0) != (toSide < 0))
      kept.push_back(from + (to - from) * fromSide / (fromSide - toSide));
  }
  return kept;
}

float Area(const std::vector<Vec2>& polygon) {
  float twice = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i];
    const Vec2 b = polygon[(i + 1) % polygon.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::abs(twice) / 2;
}

}  // namespace

std::vector<Vec2> Outline(const Bitmap& picture) {
  constexpr float kLowest = std::numeric_limits<float>::lowest();
  // The least and greatest of x, y, x + y and x - y over the pixels that show, by their corners.
  glm::vec4 least(std::numeric_limits<float>::max());
  glm::vec4 most(kLowest);
  for (int y = 0; y < picture.size.y; ++y) {
    for (int x = 0; x < picture.size.x; ++x) {
      if (picture.At({x, y})[3] == 0) continue;
      const Vec2 p(x, y);
      least = glm::min(least, glm::vec4(p, p.x + p.y, p.x - p.y - 1));
      most = glm::max(most, glm::vec4(p + 1.f, p.x + p.y + 2, p.x - p.y + 1));
    }
  }
  if (most.x == kLowest) return {};

  const Vec2 size(picture.size);
  const Vec2 low = glm::max(Vec2(least) - kFilterReach, Vec2(0));
  const Vec2 high = glm::min(Vec2(most) + kFilterReach, size);
  std::vector<Vec2> polygon = {low, {high.x, low.y}, high, {low.x, high.y}};
  const float diagonalReach = 2 * kFilterReach;
  polygon = Cut(polygon, {1, 1}, least.z - diagonalReach);
  polygon = Cut(polygon, {-1, -1}, -(most.z + diagonalReach));
  polygon = Cut(polygon, {1, -1}, least.w - diagonalReach);
  polygon = Cut(polygon, {-1, 1}, -(most.w + diagonalReach));
  if (Area(polygon) > (1 - kLeastSaving) * size.x * size.y) return {};
  return polygon;
}
