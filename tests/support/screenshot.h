// The engine's picture as pixels. Taking one needs the graphics driver, so tests that do belong in
// tests/desktop.
#pragma once

#include <string>

#include <gmock/gmock.h>

#include "engine/base/bitmap.h"

class Engine;

Bitmap Screenshot(const Engine& engine);
// At a screen point, which counts from the lower left corner as the camera's and the pointer's do.
Color PixelAt(const Bitmap& picture, Vec2 point);
void SavePng(const Bitmap& picture, const std::string& path);

MATCHER_P(IsColor, expected, "is about the colour " + testing::PrintToString(expected)) {
  return glm::distance(arg, Color(expected)) < 0.02f;
}
