// A ribbon along a row of points, for lines and trails.
#pragma once

#include <span>

#include "engine/render/draw_list.h"

struct StripPoint {
  Vec3 position;  // In the world, as is the width.
  float width = 0;
  Color color = kWhite;
};

// The `uv` part of the brush's texture is stretched over the ribbon: its left edge at the first
// point, its right edge at the last, its top on the left hand. Points may coincide.
void DrawStrip(DrawList& list, const Brush& brush, const Rect& uv,
               std::span<const StripPoint> points);
