/*
 * Gives each point of a path a width and colour mixed by its distance along the path, then has
 * DrawStrip build the ribbon.
 */
#include "engine/render/strip_renderer.h"

#include "engine/render/sprite.h"
#include "engine/render/strip.h"
#include "engine/scene/scene_fields.h"

void StripRenderer::Describe(Fields& field) {
  Renderer::Describe(field);
  field("sprite", sprite);
  field("textureOffset", textureOffset);
  field("textureScale", textureScale);
  field("blend", blend);
  field("width", startWidth);
  field("width", endWidth);
  field("startWidth", startWidth);
  field("endWidth", endWidth);
  field("startColor", startColor);
  field("endColor", endColor);
}

void StripRenderer::DrawThrough(std::span<const Vec3> path, DrawList& list) const {
  std::vector<float> distances{0};
  distances.reserve(path.size());
  for (size_t i = 1; i < path.size(); ++i) {
    // Depth is left out of the distance, as the ribbon is widened in x and y only.
    distances.push_back(distances.back() + glm::length(Vec2(path[i] - path[i - 1])));
  }
  // Covers an empty path, a single point and points that all coincide, and keeps the division
  // below from being by zero.
  if (distances.back() == 0) return;

  std::vector<StripPoint> points;
  points.reserve(path.size());
  for (size_t i = 0; i < path.size(); ++i) {
    // Distances of 0, 1 and 4 give 0, 0.25 and 1, so widths from 0.1 to 0.5 make the middle point
    // 0.2 wide.
    const float t = distances[i] / distances.back();
    points.push_back(
        {path[i], glm::mix(startWidth, endWidth, t), glm::mix(startColor, endColor, t)});
  }
  const Rect whole = sprite ? sprite->uv : Rect();
  const Rect uv{whole.PointAt(textureOffset), whole.PointAt(textureOffset + textureScale)};
  DrawStrip(list, {sprite ? sprite->texture : nullptr, color, blend}, uv, points);
}
