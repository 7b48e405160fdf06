// The lines of a sketch that are not its picture; sketch.h lists them.
#pragma once

#include "sketch/words.h"

struct Stage;

// False when the first word names no setting; a DataError when the rest does not suit it.
bool ApplySetting(Stage& stage, const Words& line);
