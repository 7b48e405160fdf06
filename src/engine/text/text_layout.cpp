/*
 * Finds the map that carries a character's flat box onto its moved corners.
 */
#include "engine/text/text_layout.h"

Affine TextLayout::Character::Placement() const {
  Affine placement;
  placement.xAxis = (vertices[3] - vertices[0]) / box.Size().x;
  placement.yAxis = (vertices[1] - vertices[0]) / box.Size().y;
  // Needs both axes; box.min then lands on vertices[0].
  placement.origin = Vec3(vertices[0], 0) - placement.Map(box.min);
  return placement;
}
