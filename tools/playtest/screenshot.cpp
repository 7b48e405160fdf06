/*
 * Paints the engine's draw list on an offscreen screen of the list's own size, and saves bitmaps
 * as PNG files.
 */
#include "playtest/screenshot.h"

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

void SavePng(const Bitmap& picture, const std::string& path) {
  WriteFile(path, EncodePng(picture));
}
