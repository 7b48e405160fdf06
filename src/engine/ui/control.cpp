/*
 * Readies a control's graphic to catch the pointer when it is created, and turns fitting clicks
 * into Operate.
 */
#include "engine/ui/control.h"

#include "engine/scene/scene_fields.h"
#include "engine/ui/image.h"

void Control::Describe(Fields& field) {
  field("interactable", interactable);
  field("targetGraphic", targetGraphic);
}

void Control::OnCreate() {
  Graphic& own = CatchPointerOn(Object());
  // A graphic named by the file has been read by now and takes precedence.
  if (!targetGraphic) targetGraphic = &own;
  targetGraphic->catchesPointer = true;
}

void Control::OnPointerClick(const PointerEvent& event) {
  if (interactable && event.button == PointerButton::Primary) Operate();
}
