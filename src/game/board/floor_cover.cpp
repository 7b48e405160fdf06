#include "game/board/floor_cover.h"

#include <algorithm>
#include <limits>

#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/board/board.h"
#include "game/core/match_define.h"
#include "game/panels/panel.h"

namespace {

// Far below the 1/256 of a pixel to which the rasteriser rounds a corner, and far above what
// float rounding moves a corner of a tile at rest.
constexpr float kTolerance = 1e-5f;

bool IsSquareToAxes(const Affine& map) {
  return map.xAxis.y == 0 && map.yAxis.x == 0;
}

bool Covers(const Rect& outer, const Rect& inner) {
  return outer.min.x <= inner.min.x + kTolerance && outer.min.y <= inner.min.y + kTolerance &&
         outer.max.x >= inner.max.x - kTolerance && outer.max.y >= inner.max.y - kTolerance;
}

// Whether they share more than an edge.
bool Overlap(const Rect& a, const Rect& b) {
  const Vec2 common = a.Intersection(b).Size();
  return common.x > kTolerance && common.y > kTolerance;
}

Rect SquareOf(const Board& cell) {
  const Rect square = Rect::AroundPivot({MatchDefine::BoardWidth, MatchDefine::BoardHeight});
  return cell.Object().LocalToWorld().MapBounds(square);
}

// The floor's sprites are opaque to their edges, so a tile that is drawn as it is, whole and
// square, hides everything behind it. One that fades, glows, turns or is clipped does not count.
bool IsOpaqueOver(const SpriteRenderer& tile, const Rect& square) {
  if (!tile.IsLive() || !tile.sprite || tile.mask || tile.color.a < 1) return false;
  if (tile.blend != Blend::Normal || tile.sortingOrder < 0) return false;
  const Affine& toWorld = tile.Object().LocalToWorld();
  return IsSquareToAxes(toWorld) && Covers(toWorld.MapBounds(tile.LocalBounds()), square);
}

Rect BoundsOf(const Mesh& mesh) {
  Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const Vertex& corner : mesh.vertices) {
    bounds.min = glm::min(bounds.min, Vec2(corner.position));
    bounds.max = glm::max(bounds.max, Vec2(corner.position));
  }
  return bounds;
}

// Around each live depth mask in the field, which hides a floor tile behind it.
std::vector<Rect> MaskBounds(const SceneObject& field) {
  std::vector<Rect> bounds;
  for (const MeshRenderer* mask : field.GetComponentsInChildren<MeshRenderer>()) {
    if (!mask->IsDepthMask() || !mask->IsLive()) continue;
    const Rect local = BoundsOf(mask->GetMesh());
    if (!local.IsEmpty()) bounds.push_back(mask->Object().LocalToWorld().MapBounds(local));
  }
  return bounds;
}

bool IsSureFloor(const Board& cell, const std::vector<Rect>& masks) {
  const Panel* floor = cell.m_defaultPanel;
  if (!floor || !floor->m_SpriteRender) return false;
  const Rect square = SquareOf(cell);
  const auto hides = [&](const Rect& mask) { return Overlap(mask, square); };
  return IsOpaqueOver(*floor->m_SpriteRender, square) && std::ranges::none_of(masks, hides);
}

}  // namespace

std::optional<CellBlock> LargestBlock(const std::vector<bool>& cells, int width) {
  std::optional<CellBlock> best;
  int bestArea = 0;
  std::vector<int> heights(width, 0);  // Of the run of true cells that ends in this row.
  for (int y = 0; y * width < std::ssize(cells); ++y) {
    for (int x = 0; x < width; ++x) heights[x] = cells[y * width + x] ? heights[x] + 1 : 0;
    for (int left = 0; left < width; ++left) {
      int height = heights[left];
      for (int right = left; right < width && height > 0; ++right) {
        height = std::min(height, heights[right]);
        if (const int area = height * (right - left + 1); area > bestArea) {
          bestArea = area;
          best = CellBlock{{left, y - height + 1}, {right, y}};
        }
      }
    }
  }
  return best;
}

std::optional<Rect> SureFloor(std::span<Board* const> cells, const SceneObject& field) {
  if (!field.IsActive()) return std::nullopt;
  const std::vector<Rect> masks = MaskBounds(field);
  std::vector<bool> isSure;
  isSure.reserve(cells.size());
  for (const Board* cell : cells) isSure.push_back(IsSureFloor(*cell, masks));

  const std::optional<CellBlock> block = LargestBlock(isSure, MatchDefine::MaxX);
  if (!block) return std::nullopt;
  const auto cellAt = [&](Vec2i at) -> const Board& {
    return *cells[at.x + MatchDefine::MaxX * at.y];
  };
  return SquareOf(cellAt(block->first)).Union(SquareOf(cellAt(block->last)));
}
