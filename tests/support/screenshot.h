// Looking at a screenshot's pixels. Taking one needs the graphics driver, so tests that do belong
// in tests/desktop.
#pragma once

#include <gmock/gmock.h>

#include "playtest/screenshot.h"

// At a screen point, which counts from the lower left corner as the camera's and the pointer's do.
Color PixelAt(const Bitmap& picture, Vec2 point);

MATCHER_P(IsColor, expected, "is about the colour " + testing::PrintToString(expected)) {
  return glm::distance(arg, Color(expected)) < 0.02f;
}
