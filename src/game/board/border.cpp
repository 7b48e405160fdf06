/*
 * Builds one textured strip mesh along every contour of a set of floor cells. Sizes are first
 * brought from art units to world units; each contour's corners then become points, have their
 * right angles rounded and are widened into a strip, and the strips are joined in a single mesh.
 * The steps depend on a closed line repeating its first point at the end: rounding drops and
 * restores that repeat, and the strip needs it to close. Changed settings show only after the mesh
 * is set again.
 */
#include "game/board/border.h"

#include <cmath>

#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_fields.h"
#include "engine/scene/scene_object.h"

namespace {

// Points that all but coincide give a zero vector instead of a division by zero.
Vec2 Direction(Vec2 vector) {
  constexpr float kShortest = 1e-5f;
  const float length = glm::length(vector);
  return length < kShortest ? Vec2(0) : vector / length;
}

Vec2 Normal(Vec2 vector) {
  return Direction({-vector.y, vector.x});
}

// Entry i is the length of the line up to point i, so (0,0), (3,0), (3,4) give 0, 3, 7.
std::vector<float> DistancesAlong(const std::vector<Vec2>& line) {
  std::vector<float> distances{0};
  for (size_t i = 1; i < line.size(); ++i) {
    distances.push_back(distances.back() + glm::distance(line[i - 1], line[i]));
  }
  return distances;
}

// From a point of the line to the strip's two edges, given the normals before and after it.
std::pair<Vec2, Vec2> EdgeOffsets(Vec2 before, Vec2 after, const Border::LineStyle& style) {
  const Vec2 mitre = Direction(before + after);
  if (style.offset == Border::LineOffset::Outer) return {Vec2(0), mitre * style.lineWidth};
  if (style.offset == Border::LineOffset::Inner) return {-mitre * style.lineWidth, Vec2(0)};

  // Dividing by the cosine of half the turn keeps the strip's width through a bend: at a right
  // angle the cosine is about 0.71, so a half width of 1 reaches 1.41 along the mitre.
  const Vec2 half = mitre * (style.lineWidth / 2 / glm::dot(mitre, after));
  // A contour keeps its own region on the right, so the floor is on the right of an island's line
  // but on the left of a hole's. Swapping the edges keeps the same side of the texture towards the
  // floor.
  return style.isHole ? std::pair(half, -half) : std::pair(-half, half);
}

}  // namespace

void Border::SetBorderMesh(const std::vector<Point>& data) {
  constexpr float kUnit = 1 / kArtUnitsPerWorldUnit;
  Object().GetOrAddComponent<MeshRenderer>().SetMesh(
      CreateBorderMesh(data, BlockPixel * kUnit, round * kUnit, lineWidth * kUnit, lineUVScale));
}

Mesh Border::CreateBorderMesh(const std::vector<Point>& data, float blockSize, float round,
                              float lineWidth, float lineUVScale) {
  Mesh mesh;
  for (const Contour& contour : FindContours(data)) {
    std::vector<Vec2> line;
    // Cell centres lie at whole multiples of the block size, and a corner is half a cell further
    // on: with blocks of 2, corner (0, 0) becomes (1, 1).
    for (const Point& corner : contour.corners) line.push_back((Vec2(corner) + 0.5f) * blockSize);
    const LineStyle style{.lineWidth = lineWidth, .uvScale = lineUVScale, .isHole = contour.isHole};
    mesh.Append(CreateLineMesh(MakeRound(line, round), style));
  }
  return mesh;
}

std::vector<Vec2> Border::MakeRound(const std::vector<Vec2>& vec, float radius) {
  constexpr float kRightAngleCosine = 0.1f;
  // Brings the middle point close to a true arc.
  constexpr float kMiddleInset = 0.3f;
  if (vec.size() < 2) return vec;

  std::vector<Vec2> rounded;
  const size_t count = vec.size() - 1;
  for (size_t i = 0; i < count; ++i) {
    const Vec2 corner = vec[i];
    // The index wraps, so the first corner is rounded against the line's last segment.
    const Vec2 in = Direction(vec[(i + count - 1) % count] - corner);
    const Vec2 out = Direction(vec[i + 1] - corner);
    // The cosine is near 0 at a right angle and -1 on a straight stretch, whose points are kept as
    // they are.
    if (std::abs(glm::dot(in, out)) < kRightAngleCosine) {
      rounded.push_back(corner + in * radius);
      // For arms along +x and +y and a radius of 10, the three points lie at (10, 0), (3, 3) and
      // (0, 10) from the corner.
      rounded.push_back(corner + (in + out) * radius * kMiddleInset);
      rounded.push_back(corner + out * radius);
    } else {
      rounded.push_back(corner);
    }
  }
  rounded.push_back(rounded.front());
  return rounded;
}

Mesh Border::CreateLineMesh(const std::vector<Vec2>& pos, const LineStyle& style) {
  const size_t last = pos.size() - 1;
  const std::vector<float> distances = DistancesAlong(pos);
  // Rounding the length gives a closed line a whole number of repeats if uvScale is whole, so the
  // texture meets itself at the seam: 7.4 long at scale 3 gives 21.
  const float repeats = std::round(distances.back()) * style.uvScale;
  const float firstV = style.flipY ? 1 : 0;
  const Vec2 lastNormal = Normal(pos[last] - pos[last - 1]);
  const Vec2 endNormal = style.closed ? Normal(pos[1] - pos[0]) : lastNormal;

  Mesh mesh;
  // On a closed line the first and last points thus get the same pair of normals, and the ends
  // meet. An open line starts with no earlier normal, which leaves its end square.
  Vec2 before = style.closed ? lastNormal : Vec2(0);
  for (size_t i = 0; i <= last; ++i) {
    const Vec2 after = i < last ? Normal(pos[i + 1] - pos[i]) : endNormal;
    const auto [first, second] = EdgeOffsets(before, after, style);
    const float u = repeats * (distances[i] / distances.back());
    mesh.vertices.push_back({{pos[i] + first, 0}, {u, firstV}});
    mesh.vertices.push_back({{pos[i] + second, 0}, {u, 1 - firstV}});
    before = after;
  }
  for (size_t i = 0; i < last; ++i) {
    // Point i owns vertices 2i and 2i + 1, so segment 1 is made of triangles 2, 3, 4 and 3, 5, 4.
    for (const int corner : {0, 1, 2, 1, 3, 2}) {
      mesh.indices.push_back(static_cast<uint16_t>(2 * i + corner));
    }
  }
  return mesh;
}

void Border::Describe(Fields& field) {
  field("BlockPixel", BlockPixel);
  field("round", round);
  field("lineWidth", lineWidth);
  field("lineUVScale", lineUVScale);
}
