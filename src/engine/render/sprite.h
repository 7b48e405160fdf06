// A named picture within a texture. Sizes are in art units, the units of the drawing it was made
// from: one on a canvas, a hundredth in the world.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/math.h"

class Resources;
class Texture;

constexpr float kArtUnitsPerWorldUnit = 100;

// The margins of a nine-slice picture, which keep their size when it is stretched.
struct SliceBorder {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;
};

struct Sprite {
  // Looks the name up in every atlas.
  static std::unique_ptr<Sprite> Load(Resources& resources, const std::string& name);

  std::string name;
  const Texture* texture = nullptr;
  // The texture coordinates of the lower left and upper right corners; uv.min.y > uv.max.y.
  Rect uv;
  Vec2 size;
  Vec2 pivot{0.5f};
  SliceBorder border;
  // A point of the texture that is opaque white, with white around it. Null when it has none.
  std::optional<Vec2> plainUv;
};
