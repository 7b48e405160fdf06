// A ribbon through given points. They are in the world; the object's own depth only sorts it.
#pragma once

#include <vector>

#include "engine/render/strip_renderer.h"

class LineRenderer : public StripRenderer {
 public:
  void Draw(DrawList& list) const override { DrawThrough(points, list); }

  std::vector<Vec3> points;
};
