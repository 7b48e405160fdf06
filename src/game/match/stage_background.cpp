#include "game/match/stage_background.h"

#include <array>

#include "engine/scene/scene_object.h"
#include "game/board/floor_cover.h"
#include "game/match/match_manager.h"

namespace {

// The parts of `outer` below, above, left of and right of `hole`, which lies within it. They share
// their edges, which fall on the same pixel boundaries when clipped to.
std::array<Rect, 4> Around(const Rect& outer, const Rect& hole) {
  return {Rect{outer.min, {outer.max.x, hole.min.y}}, Rect{{outer.min.x, hole.max.y}, outer.max},
          Rect{{outer.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
          Rect{{hole.max.x, hole.min.y}, {outer.max.x, hole.max.y}}};
}

std::optional<Rect> FloorOfStage() {
  const MatchManager* match = MatchManager::Instance;
  if (!match || !match->m_gameField) return std::nullopt;
  return SureFloor(match->m_ListBoard, *match->m_gameField);
}

}  // namespace

// The same quad, clipped to each part around the hole: a pixel is drawn as before or not at all.
// The hole keeps a pixel within the floor on every side, so that every pixel it leaves out has
// its centre well inside an opaque tile, which the rasteriser fills whatever lay below.
void StageBackground::Draw(DrawList& list) const {
  const std::optional<Rect> floor = FloorOfStage();
  if (!sprite || !floor) return SpriteRenderer::Draw(list);

  const float pixel = 1 / list.PixelsPerUnit();
  const Rect outer = Object().LocalToWorld().MapBounds(LocalBounds());
  const Rect hole = Rect{floor->min + pixel, floor->max - pixel}.Intersection(outer);
  if (hole.IsEmpty()) return SpriteRenderer::Draw(list);

  // Reaching past the picture, so that the clips cut nothing but the hole.
  const Rect around{outer.min - 1.f, outer.max + 1.f};
  for (const Rect& part : Around(around, hole)) {
    list.PushClip(part);
    SpriteRenderer::Draw(list);
    list.PopClip();
  }
}
