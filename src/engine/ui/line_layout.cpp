/*
 * Measures the active children along one axis and moves them only when the result differs from the
 * one last placed. Arrange drives both steps, and swaps no data but the slots: Measure fills them,
 * and Place reads lengths and middles from them.
 */
#include "engine/ui/line_layout.h"

#include "engine/scene/scene_fields.h"
#include "engine/ui/rect_transform.h"

void LineLayout::Arrange() {
  Measure(m_measured);
  if (m_measured == m_placed) return;
  m_placed = m_measured;
  Place();
}

void LineLayout::Describe(Fields& field) {
  field("direction", m_direction);
  field("spacing", m_spacing);
  field("fitsChildren", m_fitsChildren);
}

void LineLayout::OnCreate() {
  m_rect = &Object().GetOrAddComponent<RectTransform>();
}

void LineLayout::Measure(std::vector<Slot>& slots) const {
  slots.clear();
  for (const auto& child : Object().Children()) {
    if (!child->IsActiveSelf()) continue;
    const auto* rect = child->GetComponent<RectTransform>();
    const Rect area = rect ? rect->LocalRect() : Rect();
    slots.push_back({child.get(), area.Size()[Axis()], area.Center()[Axis()]});
  }
}

void LineLayout::Place() {
  const int axis = Axis();
  // Starts one gap short, since the loop adds a gap for every child: three of 100 with spacing 10
  // give -10 + 330 = 320.
  float length = m_placed.empty() ? 0 : -m_spacing;
  for (const Slot& slot : m_placed) length += slot.length + m_spacing;

  // Comes before the children are placed, because SetSize lays them out again and may shift the
  // rectangle's centre.
  if (m_fitsChildren) {
    Vec2 size = m_rect->Size();
    size[axis] = length;
    m_rect->SetSize(size);
  }

  const float forward = m_direction == Direction::Row ? 1 : -1;
  float edge = m_rect->LocalRect().Center()[axis] - forward * length / 2;
  for (const Slot& slot : m_placed) {
    Vec3 position = slot.child->LocalPosition();
    // Taking off the middle, the centre's distance from the pivot, lines up the rectangles
    // whatever their pivots are.
    position[axis] = edge + forward * slot.length / 2 - slot.middle;
    slot.child->SetLocalPosition(position);
    edge += forward * (slot.length + m_spacing);
  }
}
