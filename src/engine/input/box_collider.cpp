#include "engine/input/box_collider.h"

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/io/fields.h"

void BoxCollider::Describe(Fields& field) {
  field("center", center);
  field("size", size);
  field.Require(size.x >= 0 && size.y >= 0, "size must not be below 0");
}

// A pooled object may be back as something else before the press on it ends.
void BoxCollider::OnDisable() {
  TheEngine().GetInput().Forget(*this);
}
