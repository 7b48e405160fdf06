// A picture in memory.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.h"

// Four bytes a pixel (red, green, blue, alpha), top row first. A picture that is all one colour but
// for its alpha, such as the white glyphs, may be held in two: grey (the colour premultiplied, in
// all of red, green and blue), then alpha.
struct Bitmap {
  static constexpr int kChannels = 4;

  static Bitmap Clear(Vec2i size) {
    return {size, std::vector<uint8_t>(size_t{kChannels} * size.x * size.y)};
  }

  uint8_t* At(Vec2i p) { return &pixels[size_t(channels) * (p.y * size.x + p.x)]; }
  const uint8_t* At(Vec2i p) const { return &pixels[size_t(channels) * (p.y * size.x + p.x)]; }

  Vec2i size;
  std::vector<uint8_t> pixels;
  int channels = kChannels;
};
