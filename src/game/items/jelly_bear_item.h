// A piece that climbs against the flow, and must be matched before it gets away.
#pragma once

#include "game/items/item.h"

class JellyBearItem : public CountedItem<JellyBearItem> {};
