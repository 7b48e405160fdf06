/*
 * Marks the object's position while emitting, drops marks that have outlived the set time, and
 * draws the rest from newest to oldest.
 */
#include "engine/render/trail_renderer.h"

#include <algorithm>

#include "engine/scene/clock.h"
#include "engine/scene/scene_fields.h"

namespace {

// Seconds. A mark a tick must stay within what one batch can index.
constexpr float kLongestTime = 60;

}  // namespace

void TrailRenderer::Draw(DrawList& list) const {
  std::vector<Vec3> path(m_marks.size());
  std::ranges::transform(m_marks, path.rbegin(), &Mark::position);
  DrawThrough(path, list);
}

void TrailRenderer::Describe(Fields& field) {
  StripRenderer::Describe(field);
  field("emitting", emitting);
  field("time", time);
  field.Require(time > 0 && time <= kLongestTime, "time must be above 0 and at most 60");
}

void TrailRenderer::OnLateUpdate() {
  const int64_t now = Clock::Tick();
  const int64_t oldest = now - Clock::TicksFor(time);
  // Marks lie in tick order, so a binary search finds the first to keep.
  m_marks.erase(m_marks.begin(), std::ranges::lower_bound(m_marks, oldest, {}, &Mark::tick));
  if (!emitting) return;

  // A last mark from before the previous tick means a gap, which the ribbon would otherwise
  // bridge.
  const bool hasPaused = !m_marks.empty() && m_marks.back().tick < now - 1;
  if (hasPaused) Clear();
  m_marks.push_back({Object().Position(), now});
}
