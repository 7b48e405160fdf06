// One cell of the grid.
#pragma once

#include "engine/scene/component.h"

class Board : public Component {};
