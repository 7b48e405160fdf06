// Triangles in an object's own space. Their texture coordinates are fractions of a sprite, from its
// lower left corner.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/draw_list.h"

struct Mesh {
  // Shows the whole sprite over the rectangle, at that depth.
  static Mesh Quad(const Rect& rect, float z = 0);

  void Append(const Mesh& other);

  std::vector<Vertex> vertices;
  // Three for each triangle, in either winding.
  std::vector<uint16_t> indices;
};

// A sprite in an atlas cannot wrap round. This gives the same shape, cut wherever u passes a whole
// number and with every u brought into 0 to 1, as three vertices for each triangle.
std::vector<Vertex> CutAtWholeU(const Mesh& mesh);
