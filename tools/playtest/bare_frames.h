// A yardstick for the machine rather than the game: a bare picture of a background, 162 sprites and
// 500 moving particles, drawn through the same painter with no scene, no tick and no text. Its
// frame time tells how fast this machine and its driver are at the moment, so that the bench's
// figures can be read against a machine of known speed.
#pragma once

#include <vector>

#include "engine/base/math.h"

class OffscreenScreen;
class Resources;

struct BareFrames {
  // Each frame's time, from the end of the one before to the end of its painting.
  std::vector<double> frameMs;
  // How many screens' worth of pixels the last frame's triangles cover.
  double screensShaded = 0;
};

// Paints on the screen, which was made with that size.
BareFrames TimeBareFrames(Resources& content, OffscreenScreen& screen, Vec2i screenSize,
                          int frames);
