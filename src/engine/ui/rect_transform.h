// Gives an object on a canvas a rectangle, anchored in its parent's. The anchors are fractions of
// the parent's rectangle: together they pin a point, apart they make this one stretch with it.
//
// The object's local position stays the one truth about where it is, so it can be tweened like any
// other. In a scene file "position" counts from the anchor.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

class RectTransform : public Component {
 public:
  // In the object's own space, where the pivot is the origin.
  Rect LocalRect() const { return Rect::AroundPivot(Size(), m_pivot); }
  Rect WorldBounds() const;
  bool Contains(Vec2 worldPoint) const;

  Vec2 Size() const { return m_anchorSpan + m_sizeDelta; }
  void SetSize(Vec2 size);
  // Whether it was given a size, or stretches.
  bool HasSize() const { return m_sizeDelta != Vec2(0) || m_anchorMin != m_anchorMax; }

  // From the anchor to the pivot.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);

  void SetPivot(Vec2 pivot);

  // "anchor" sets both anchors. "size" is added to the span between them.
  void Describe(Fields& field) override;

 private:
  void OnCreate() override { Layout(); }
  void OnReparent() override { Layout(); }
  void FollowAnchors();
  void Layout();

  Vec2 m_anchorMin{0.5f};
  Vec2 m_anchorMax{0.5f};
  Vec2 m_pivot{0.5f};
  Vec2 m_sizeDelta;

  // In the parent's space, as of the last layout.
  Vec2 m_anchorPoint;
  Vec2 m_anchorSpan;
};
