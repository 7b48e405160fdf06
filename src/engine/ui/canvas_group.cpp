/*
 * Puts the group's opacity on the draw list's stack in Begin and takes it off in End, so the two
 * must be called in pairs.
 */
#include "engine/ui/canvas_group.h"

#include "engine/io/fields.h"
#include "engine/render/draw_list.h"

void CanvasGroup::Begin(DrawList& list) const {
  list.PushOpacity(Clamp01(alpha));
}

void CanvasGroup::End(DrawList& list) const {
  list.PopOpacity();
}

void CanvasGroup::Describe(Fields& field) {
  field("alpha", alpha);
  field("catchesPointer", catchesPointer);
}
