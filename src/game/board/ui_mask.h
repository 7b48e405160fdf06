// An invisible rectangle that hides whatever lies behind it: pieces on their way in or out of the
// field, and the tutorial's dimming over what it points at. Its lower left corner is the object's
// origin.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

class MeshRenderer;

class UIMask : public Component {
 public:
  // Call it after changing the size or the depth.
  void Build();
  // Lays the mask over the cell at whose centre its parent stands, half its depth before the
  // pieces.
  void CoverCell();
  // Moves the corner to `dMin`, and grows the rectangle by the difference.
  void ReshapeBounds(Vec2 dMin, Vec2 dMax);

  void Describe(Fields& field) override;

  // Every mask that is live now, in the world or on a canvas.
  static const std::vector<Handle<UIMask>>& Live() { return s_live; }
  // What draws it, kept since the last Build.
  const MeshRenderer* Renderer() const { return m_renderer.Get(); }

  Vec2 size{1};
  // How far in front of its object the rectangle lies.
  float depth = 1;
  // The mask also keeps the pointer from what it hides.
  bool createBoxCollider = true;

 private:
  void OnCreate() override { Build(); }
  void OnEnable() override;
  void OnDisable() override;
  void BuildCollider(const Rect& rect);

  Handle<MeshRenderer> m_renderer;

  static inline std::vector<Handle<UIMask>> s_live;
};
