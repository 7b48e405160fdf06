// Where a drawing shows anything, so that the screen spends no work on its empty corners.
#pragma once

#include <vector>

#include "engine/base/bitmap.h"
#include "engine/base/math.h"

// The convex polygon, in pixels from the picture's top left, outside which neither the picture nor
// its halved copy gives anything but clear pixels under a bilinear filter: the bounding box with
// its corners cut at 45 degrees. Empty when it would save next to nothing.
std::vector<Vec2> Outline(const Bitmap& picture);
