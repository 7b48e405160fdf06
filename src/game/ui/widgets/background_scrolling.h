// An endless strip of backgrounds that slides through a rectangle: one that has left it goes to the
// back of the row.
#pragma once

#include <vector>

#include "engine/scene/component.h"

class RectTransform;

class BackgroundScrolling : public Component {
 public:
  void Describe(Fields& field) override;

 private:
  void OnStart() override;
  void OnFixedUpdate() override;

  float Heading() const { return m_left ? -1 : 1; }
  bool HasLeft(const RectTransform& background) const;
  void PlaceBehindPrevious(size_t index);

  // The visible area.
  Handle<RectTransform> m_target;
  // Units a second.
  float m_speed = 0;
  // The gap between neighbours.
  float m_offset = 0;
  bool m_left = true;
  std::vector<Handle<RectTransform>> m_backgrounds;
};
