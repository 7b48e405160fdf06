// A picture that the host can draw with. The engine never touches the graphics card: the host asks
// for the pixels when it first meets a texture, so a run without drawing never decodes any.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/math.h"

// Four bytes a pixel (red, green, blue, alpha), top row first.
struct Bitmap {
  Vec2i size;
  std::vector<uint8_t> pixels;
};

class Texture : public Tracked {
 public:
  virtual ~Texture() = default;

  // With premultiplied alpha. Texture coordinates run from (0, 0) at the top left.
  virtual std::shared_ptr<const Bitmap> Pixels() const = 0;
  // Moves on whenever the pixels change.
  virtual int Revision() const { return 0; }
};
