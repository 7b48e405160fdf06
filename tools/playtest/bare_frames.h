// A yardstick for the machine rather than the game: a bare picture of a background, 162 sprites and
// 500 moving particles at the bench's size, drawn through the same painter with no scene, no tick
// and no text. Its frame time tells how fast this machine and its driver are at the moment, so
// that the bench's figures can be read against a machine of known speed.
#pragma once

#include <vector>

class OffscreenScreen;
class Resources;

struct BareFrames {
  // Each frame's time, from the end of the one before to the end of its painting.
  std::vector<double> frameMs;
  // How many screens' worth of pixels the last frame's triangles cover.
  double screensShaded = 0;
};

BareFrames TimeBareFrames(Resources& content, OffscreenScreen& screen, int frames);
