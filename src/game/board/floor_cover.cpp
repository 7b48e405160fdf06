#include "game/board/floor_cover.h"

#include <algorithm>
#include <limits>

#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/board/board.h"
#include "game/board/ui_mask.h"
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

bool IsWithin(const SceneObject& object, const SceneObject& ancestor) {
  for (const SceneObject* at = &object; at; at = at->Parent()) {
    if (at == &ancestor) return true;
  }
  return false;
}

// Marks the cells of the grid that the rectangle, in the field's space, overlaps by more than an
// edge. Cell (x, y) has its centre at (x, -y) cells from the field's origin.
void MarkCellsUnder(const Rect& local, std::vector<bool>& marks) {
  const Vec2 pitch(MatchDefine::BoardWidth, MatchDefine::BoardHeight);
  const Vec2 low = Vec2(local.min.x, -local.max.y) + kTolerance;
  const Vec2 high = Vec2(local.max.x, -local.min.y) - kTolerance;
  const Vec2i first = glm::max(Vec2i(glm::floor(low / pitch + 0.5f)), Vec2i(0));
  const Vec2i last = glm::min(Vec2i(glm::ceil(high / pitch + 0.5f)) - 1,
                              Vec2i(MatchDefine::MaxX - 1, MatchDefine::MaxY - 1));
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) marks[x + MatchDefine::MaxX * y] = true;
  }
}

// The cells over which a live depth mask of the field lies, keeping their floor from being drawn.
std::vector<bool> MaskedCells(const SceneObject& field) {
  std::vector<bool> isMasked(MatchDefine::CellCount, false);
  const Affine& fieldToWorld = field.LocalToWorld();
  for (const UIMask* mask : UIMask::Live()) {
    const MeshRenderer* renderer = mask ? mask->Renderer() : nullptr;
    if (!renderer || !renderer->IsLive() || !IsWithin(mask->Object(), field)) continue;
    const Rect world = renderer->Object().LocalToWorld().MapBounds(BoundsOf(renderer->GetMesh()));
    const Vec3 low = fieldToWorld.Unmap(Vec3(world.min, 0));
    const Vec3 high = fieldToWorld.Unmap(Vec3(world.max, 0));
    MarkCellsUnder({glm::min(Vec2(low), Vec2(high)), glm::max(Vec2(low), Vec2(high))}, isMasked);
  }
  return isMasked;
}

bool IsSureFloor(const Board& cell) {
  const Panel* floor = cell.m_defaultPanel;
  return floor && floor->m_SpriteRender && IsOpaqueOver(*floor->m_SpriteRender, SquareOf(cell));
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
  if (!field.IsActive() || !IsSquareToAxes(field.LocalToWorld())) return std::nullopt;
  std::vector<bool> isSure = MaskedCells(field);
  for (size_t i = 0; i < cells.size(); ++i) isSure[i] = !isSure[i] && IsSureFloor(*cells[i]);

  const std::optional<CellBlock> block = LargestBlock(isSure, MatchDefine::MaxX);
  if (!block) return std::nullopt;
  const auto cellAt = [&](Vec2i at) -> const Board& {
    return *cells[at.x + MatchDefine::MaxX * at.y];
  };
  return SquareOf(cellAt(block->first)).Union(SquareOf(cellAt(block->last)));
}
