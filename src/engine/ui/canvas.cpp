/*
 * Sizes, places and scales the canvas to its camera's view, and does so again only when that view
 * has changed.
 */
#include "engine/ui/canvas.h"

#include "engine/scene/scene_fields.h"
#include "engine/ui/rect_transform.h"

void Canvas::Fit() {
  const Rect view = GetCamera().ViewBounds();
  if (std::exchange(m_fittedView, view) == view) return;

  const Vec2 room = view.Size() / m_referenceSize;
  // The tighter axis sets the scale: a view of 12.8 by 11.36 has room for 0.02 and 0.01, so the
  // canvas becomes 1280 by 1136 units.
  const float scale = std::min(room.x, room.y);
  m_rect->SetSize(view.Size() / scale);
  Object().SetPosition({view.Center(), 0});
  Object().SetLocalScale(scale);
}

void Canvas::Describe(Fields& field) {
  Overlay::Describe(field);
  field("referenceSize", m_referenceSize);
  field.Require(m_referenceSize.x > 0 && m_referenceSize.y > 0, "referenceSize must be above 0");
}

void Canvas::OnCreate() {
  m_rect = &Object().GetOrAddComponent<RectTransform>();
  Fit();
}
