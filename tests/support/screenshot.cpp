#include "support/screenshot.h"

#include "engine/engine.h"
#include "engine/io/files.h"
#include "engine/io/png.h"
#include "engine/render/draw_list.h"
#include "host/desktop/offscreen_screen.h"

Bitmap Screenshot(const Engine& engine) {
  DrawList list;
  engine.Draw(list);
  return OffscreenScreen(list.ScreenSize()).Paint(list);
}

Color PixelAt(const Bitmap& picture, Vec2 point) {
  const Vec2i at = point;
  const uint8_t* pixel =
      &picture.pixels.at(Bitmap::kChannels * ((picture.size.y - 1 - at.y) * picture.size.x + at.x));
  return Color(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.f;
}

void SavePng(const Bitmap& picture, const std::string& path) {
  WriteFile(path, EncodePng(picture));
}
