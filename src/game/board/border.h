// The outline of the playing field: a strip with rounded corners round every island of floor and
// every gap within one. The mesh's y grows with the rows; the object's scale turns it over.
#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "game/board/border_grid.h"

class Border : public Component {
 public:
  // Where a strip lies on its line: Outer is the side a quarter turn from +x towards +y.
  enum class LineOffset { Centered, Inner, Outer };

  struct LineStyle {
    float lineWidth = 0;
    // Repeats of the texture to a unit of length, the length being rounded to whole units.
    float uvScale = 1;
    bool flipY = false;
    bool closed = true;
    bool isHole = false;
    LineOffset offset = LineOffset::Centered;
  };

  // Replaces the outline with that of these floor cells.
  void SetBorderMesh(const std::vector<Point>& data);

  // The top of the texture always faces the floor.
  static Mesh CreateBorderMesh(const std::vector<Point>& data, float blockSize, float round,
                               float lineWidth, float lineUVScale);
  // Puts three points for each right angle of a line whose last point repeats its first.
  static std::vector<Vec2> MakeRound(const std::vector<Vec2>& vec, float radius);
  // Two vertices for each of at least two points.
  static Mesh CreateLineMesh(const std::vector<Vec2>& pos, const LineStyle& style);

  void Describe(Fields& field) override;

 private:
  // These three are in art units.
  float BlockPixel = 1;
  float round = 7;
  float lineWidth = 15;
  float lineUVScale = 3;
};
