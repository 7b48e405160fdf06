/*
 * Begin pushes the rectangle's world bounds as a clip and End pops it, so every Begin needs its
 * End.
 */
#include "engine/ui/rect_mask.h"

#include "engine/render/draw_list.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

Rect RectMask::WorldBounds() const {
  return m_rect->WorldBounds();
}

void RectMask::Begin(DrawList& list) const {
  list.PushClip(WorldBounds());
}

void RectMask::End(DrawList& list) const {
  list.PopClip();
}

void RectMask::OnCreate() {
  m_rect = &Object().GetOrAddComponent<RectTransform>();
}
