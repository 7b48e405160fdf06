// The outline of the playing field.
#pragma once

#include <vector>

#include "engine/scene/component.h"

// A cell's column and row.
struct Point {
  int x = 0;
  int y = 0;
};

class Border : public Component {
 public:
  void SetBorderMesh(const std::vector<Point>& /*data*/) {}
};
