// The streaks of a line blast, shooting apart from the piece along its lines.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "game/data/item_types.h"

class TwinLineEffect : public Component {
 public:
  void LineXEffect(Vec3 /*pos*/, ColorType /*color*/, float /*size*/) {}
  void LineYEffect(Vec3 /*pos*/, ColorType /*color*/, float /*size*/) {}
  void LineCEffect(Vec3 /*pos*/, ColorType /*color*/, float /*size*/) {}
};
