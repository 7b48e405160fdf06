// A cage that only keys open.
#pragma once

#include "game/panels/panel.h"

class BottleCagePanel : public Panel {};
