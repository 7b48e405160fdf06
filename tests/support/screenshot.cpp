/*
 * Reads one pixel, counting rows from the bottom although the bitmap stores the top first.
 */
#include "support/screenshot.h"

Color PixelAt(const Bitmap& picture, Vec2 point) {
  const Vec2i at = point;
  const uint8_t* pixel =
      &picture.pixels.at(Bitmap::kChannels * ((picture.size.y - 1 - at.y) * picture.size.x + at.x));
  return Color(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.f;
}
