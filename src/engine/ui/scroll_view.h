// A window onto taller content, which the player drags, flings or wheels up and down. Beyond its
// ends the content follows unwillingly and springs back. The view clips and catches the pointer by
// itself.
//
//   "ScrollView": { "content": "Rows", "fromBottom": false }
//
// The content is a child; when the file names none, an empty one is made.
#pragma once

#include "engine/input/pointer_listener.h"
#include "engine/scene/component.h"

class RectTransform;

class ScrollView : public Component, public DragListener {
 public:
  // How far the content's start has passed the view's, in canvas units. It leaves the range from 0
  // to MaxOffset only while stretched.
  float Offset() const;
  float MaxOffset() const;
  // Goes there at once, as far as the ends allow, and stands still.
  void ScrollTo(float offset);

  void Describe(Fields& field) override;

 protected:
  // An override calls this first.
  void OnCreate() override;
  // The content has moved, or the view's size has changed.
  virtual void OnScrolled() {}

  RectTransform& Content() const { return *m_content; }
  float ViewHeight() const;
  // The local y that lies so far into the rectangle from its start, the top or the bottom.
  float YFromStart(const RectTransform& rect, float distance) const;

 private:
  void OnDisable() override;
  void OnLateUpdate() override;

  bool OnGrab() override;
  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd() override { m_isDragged = false; }
  void OnWheel(float notches) override;

  void MeasureSpeed();
  void Coast();
  void PlaceContent();
  float Overshoot() const;
  float LocalY(Vec2 screenPoint) const;
  // Which way, in y, the content moves as the offset grows.
  float Forward() const { return m_fromBottom ? -1 : 1; }

  Handle<RectTransform> m_content;
  bool m_fromBottom = false;

  RectTransform* m_view = nullptr;
  float m_placedViewHeight = 0;
  float m_placedContentHeight = 0;

  // The offset as it would be if the ends did not resist, and its change per second.
  float m_travel = 0;
  float m_speed = 0;

  bool m_isDragged = false;
  float m_pointerY = 0;
  float m_draggedInTick = 0;
};
