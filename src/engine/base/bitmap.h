// A picture in memory.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.h"

// Four bytes a pixel (red, green, blue, alpha), top row first.
struct Bitmap {
  static constexpr int kChannels = 4;

  Vec2i size;
  std::vector<uint8_t> pixels;
};
