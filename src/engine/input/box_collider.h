// Catches the pointer over a rectangle in the world. Of those under the pointer the nearest in
// depth gets it, and hides the others even if nothing listens to it.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

class BoxCollider : public Component {
 public:
  void Describe(Fields& field) override;

  // In the object's own space.
  Vec3 center;
  Vec2 size{1};

 private:
  void OnDisable() override;
};
