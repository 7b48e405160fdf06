// The steps in which the obstacles answer a move, in the order they run.
#pragma once

#include "game/steps/bear_steps.h"
#include "game/steps/chameleon_step.h"
#include "game/steps/conveyer_belt_step.h"
#include "game/steps/ice_cream_step.h"
#include "game/steps/magic_color_step.h"
