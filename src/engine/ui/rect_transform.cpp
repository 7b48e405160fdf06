/*
 * Derives a rectangle from anchors in the parent's and keeps the object's local position in step
 * with them. Layout refreshes the cached anchor point and span, then goes down to the children,
 * since their rectangles depend on this one. Size and AnchoredPosition read those cached values.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/scene_fields.h"

Rect RectTransform::WorldBounds() const {
  return Object().LocalToWorld().MapBounds(LocalRect());
}

bool RectTransform::Contains(Vec2 worldPoint) const {
  const Affine& toWorld = Object().LocalToWorld();
  // A flat transform has no inverse, so it is ruled out before Unmap.
  return !toWorld.IsFlat() && LocalRect().Contains(toWorld.Unmap({worldPoint, 0}));
}

void RectTransform::SetSize(Vec2 size) {
  FollowAnchors();  // Another component's creation hook may come before this one's.
  // The span counts towards the size: for 200 across a span of 300, the delta is -100.
  m_sizeDelta = size - m_anchorSpan;
  Layout();
}

Vec2 RectTransform::AnchoredPosition() const {
  return Vec2(Object().LocalPosition()) - m_anchorPoint;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  Object().SetLocalPosition({m_anchorPoint + position, Object().LocalPosition().z});
}

void RectTransform::SetPivot(Vec2 pivot) {
  m_pivot = pivot;
  Layout();
}

void RectTransform::Describe(Fields& field) {
  std::optional<Vec2> anchor;
  field("anchor", anchor);
  // Comes before the two separate anchors are read, so that either can still override it.
  if (anchor) m_anchorMin = m_anchorMax = *anchor;
  field("anchorMin", m_anchorMin);
  field("anchorMax", m_anchorMax);
  field("pivot", m_pivot);
  field("size", m_sizeDelta);
}

void RectTransform::FollowAnchors() {
  const auto* parent = Object().Parent()->GetComponent<RectTransform>();
  const Rect outer = parent ? parent->LocalRect() : Rect();
  const Rect anchors{outer.PointAt(m_anchorMin), outer.PointAt(m_anchorMax)};

  // Read against the old anchor point, before that is replaced: when the point goes from 100 to
  // 150, a local 120 becomes 170 and stays 20 away.
  const Vec2 position = AnchoredPosition();
  m_anchorPoint = anchors.PointAt(m_pivot);
  m_anchorSpan = anchors.Size();
  SetAnchoredPosition(position);
}

void RectTransform::Layout() {
  FollowAnchors();
  for (const auto& child : Object().Children()) {
    if (auto* rect = child->GetComponent<RectTransform>()) rect->Layout();
  }
}
