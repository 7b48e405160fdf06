/*
 * Gives its object a RectTransform on creation if there is none; GetRect is valid only after that.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/scene_fields.h"
#include "engine/ui/rect_transform.h"

void Graphic::Describe(Fields& field) {
  Renderer::Describe(field);
  field("catchesPointer", catchesPointer);
}

void Graphic::OnCreate() {
  m_rect = &Object().GetOrAddComponent<RectTransform>();
}
