/*
 * Builds a ribbon with two vertices for each distinct point, right edge then left, and two
 * triangles for each step between points. The texture advances by distance travelled, so uneven
 * spacing does not distort it.
 */
#include "engine/render/strip.h"

#include <algorithm>

namespace {

constexpr float kShortestStep = 1e-4f;
// In half widths: how far the corner of a sharp bend may stick out.
constexpr float kMitreLimit = 2;

Vec2 Step(const StripPoint& from, const StripPoint& to) {
  return to.position - from.position;
}

bool Coincide(const StripPoint& a, const StripPoint& b) {
  return glm::length(Step(a, b)) < kShortestStep;
}

// From a point to the ribbon's left edge, in half widths.
Vec2 ToLeftEdge(Vec2 stepIn, Vec2 stepOut) {
  const Vec2 in = glm::normalize(stepIn);
  const Vec2 sum = in + glm::normalize(stepOut);
  const bool turnsBack = glm::length(sum) < kShortestStep;
  const Vec2 tangent = turnsBack ? in : glm::normalize(sum);
  // The edge moves out by one over the cosine of half the turn: about 1.41 half widths at a right
  // angle, and held at 2 from 120 degrees on.
  return Vec2(-tangent.y, tangent.x) / std::max(glm::dot(tangent, in), 1 / kMitreLimit);
}

}  // namespace

void DrawStrip(DrawList& list, const Brush& brush, const Rect& uv,
               std::span<const StripPoint> points) {
  std::vector<StripPoint> path;
  path.reserve(points.size());
  // Dropping points that coincide keeps zero steps out of normalize, and the total length that is
  // divided by below above zero.
  std::ranges::unique_copy(points, std::back_inserter(path), Coincide);
  if (path.size() < 2) return;

  const size_t last = path.size() - 1;
  float length = 0;
  for (size_t i = 0; i < last; ++i) length += glm::length(Step(path[i], path[i + 1]));

  std::vector<Vertex> vertices;
  vertices.reserve(2 * path.size());
  std::vector<uint16_t> indices;
  indices.reserve(6 * last);
  float travelled = 0;
  Vec2 stepIn = Step(path[0], path[1]);
  for (size_t i = 0; i <= last; ++i) {
    const StripPoint& point = path[i];
    const Vec2 stepOut = i < last ? Step(point, path[i + 1]) : stepIn;
    const Vec3 left(ToLeftEdge(stepIn, stepOut) * point.width / 2.f, 0);
    vertices.push_back({point.position - left, uv.PointAt({travelled / length, 0}), point.color});
    vertices.push_back({point.position + left, uv.PointAt({travelled / length, 1}), point.color});
    if (i == last) break;

    // Point i owns vertices 2i and 2i + 1, so step 1 gives 2, 3, 4 and 4, 3, 5. Indices of 16 bits
    // allow at most 32768 points.
    for (const int corner : {0, 1, 2, 2, 1, 3}) {
      indices.push_back(static_cast<uint16_t>(2 * i + corner));
    }
    travelled += glm::length(stepOut);
    stepIn = stepOut;
  }
  list.AddTriangles(brush, Affine(), vertices, indices);
}
