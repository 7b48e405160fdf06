/*
 * Reads the click signal from the scene file after Control's own fields.
 */
#include "engine/ui/button.h"

#include "engine/scene/scene_fields.h"

void Button::Describe(Fields& field) {
  Control::Describe(field);
  field("onClick", onClick);
}
