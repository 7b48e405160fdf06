/*
 * Builds and joins triangle meshes, and cuts them so that u can run past 1 and repeat a sprite.
 * CutAtWholeU takes each triangle through one strip of u after another, each one wide; AddRepeat
 * clips it to the strip with KeepSide, shifts its u to start from 0 and splits the rest into
 * triangles.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

namespace {

using Polygon = std::vector<Vertex>;

Vertex Mix(const Vertex& a, const Vertex& b, float t) {
  return {glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t),
          glm::mix(a.color, b.color, t)};
}

// The part of a convex polygon on one side of `u`: above it for a `side` of 1, below it for -1.
Polygon KeepSide(const Polygon& polygon, float u, float side) {
  Polygon kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vertex& from = polygon[i];
    const Vertex& to = polygon[(i + 1) % polygon.size()];
    const float fromDistance = (from.uv.x - u) * side;
    const float toDistance = (to.uv.x - u) * side;
    if (fromDistance >= 0) kept.push_back(from);
    // Negative only when the ends lie strictly on opposite sides, so a corner on the line is kept
    // once and not mixed again. With distances 1 and -3 the new corner lies a quarter of the way
    // along.
    if (fromDistance * toDistance < 0) {
      kept.push_back(Mix(from, to, fromDistance / (fromDistance - toDistance)));
    }
  }
  return kept;
}

void AddRepeat(const Polygon& triangle, float startU, std::vector<Vertex>& triangles) {
  Polygon piece = KeepSide(KeepSide(triangle, startU, 1), startU + 1, -1);
  for (Vertex& vertex : piece) vertex.uv.x -= startU;
  // Clipping keeps the piece convex, so a fan from its first corner covers it. Fewer than three
  // corners add nothing.
  for (size_t i = 2; i < piece.size(); ++i) {
    triangles.insert(triangles.end(), {piece[0], piece[i - 1], piece[i]});
  }
}

}  // namespace

Mesh Mesh::Quad(const Rect& rect, float z) {
  Mesh mesh{{}, {0, 1, 2, 2, 1, 3}};
  for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    mesh.vertices.push_back({{rect.PointAt(corner), z}, corner});
  }
  return mesh;
}

void Mesh::Append(const Mesh& other) {
  const size_t base = vertices.size();
  assert(base + other.vertices.size() <= std::numeric_limits<uint16_t>::max());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  for (const uint16_t index : other.indices) indices.push_back(static_cast<uint16_t>(base + index));
}

std::vector<Vertex> CutAtWholeU(const Mesh& mesh) {
  std::vector<Vertex> triangles;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const auto corner = [&](size_t n) { return mesh.vertices.at(mesh.indices[i + n]); };
    const Polygon triangle{corner(0), corner(1), corner(2)};
    const auto [low, high] = std::minmax({triangle[0].uv.x, triangle[1].uv.x, triangle[2].uv.x});
    float startU = std::floor(low);
    // The first strip is taken without a test, or a triangle whose u is 1 at every corner would
    // vanish. With u from 0.5 to 2, the strips start at 0 and 1.
    do {
      AddRepeat(triangle, startU, triangles);
    } while (++startU < high);
  }
  return triangles;
}
