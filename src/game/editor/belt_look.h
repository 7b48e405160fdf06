// How the editor draws one belt cell from its ConveyerBeltInfo: which segment, turned how, and
// where the end marker sits. The cell is 80 by 80 with its origin at the top left, y downward
// negative; the sprites are drawn fed from the left, and the bend passes on to the bottom.
#pragma once

#include <optional>

#include "engine/base/math.h"
#include "game/data/conveyer_belt_info.h"

struct BeltLook {
  bool isBend = false;
  bool isFlipped = false;  // Turned over: 180 degrees about x before the turn about z.
  float rotationZ = 0;     // In degrees.
  std::optional<Vec2> markerPosition;
  float markerRotationZ = 0;
};

BeltLook BeltLookOf(const ConveyerBeltInfo& belt);

ConveyerBeltDir NextSide(ConveyerBeltDir side);
ConveyerBeltDir SideBefore(ConveyerBeltDir side);

// The side of cell `c` on which cell `o` lies, by column first; they need not be neighbours.
ConveyerBeltDir GeDirOtherBoard(int c_index, int o_index);
bool IsArroundBoard(int c_index, int o_index);
