// Lines its active children up in a row, left to right, or a column, top to bottom, centred in its
// own rectangle. It moves them along that axis only, and only when one comes, goes or changes size,
// so in between they may be tweened.
//
//   "LineLayout": { "direction": "Column", "spacing": 12, "fitsChildren": true }
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

class RectTransform;

class LineLayout : public Component {
 public:
  enum class Direction { Row, Column };

  // Happens by itself late in every tick. Call this to have the new places sooner.
  void Arrange();

  void Describe(Fields& field) override;

 private:
  // A child's extent along the axis; without a rectangle it has none.
  struct Slot {
    Handle<SceneObject> child;
    float length;
    float middle;

    bool operator==(const Slot&) const = default;
  };

  void OnCreate() override;
  void OnStart() override { Arrange(); }
  void OnLateUpdate() override { Arrange(); }
  void Measure(std::vector<Slot>& slots) const;
  void Place();
  int Axis() const { return m_direction == Direction::Row ? 0 : 1; }

  Direction m_direction = Direction::Row;
  // The gap between neighbours.
  float m_spacing = 0;
  // Its own rectangle is made as long as the line, as the content of a ScrollView needs.
  bool m_fitsChildren = false;

  RectTransform* m_rect = nullptr;
  std::vector<Slot> m_placed;
  std::vector<Slot> m_measured;
};
