// An orthographic view of the world, centred on its object and filling the screen. Screen points
// are pixels from the lower left corner.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

class Camera : public Component {
 public:
  // The camera that shows whatever is not on a canvas; null when the scene has none.
  static Camera* Main() { return s_main; }

  Rect ViewBounds() const;
  Vec2 WorldToScreen(Vec3 point) const;
  // At depth 0.
  Vec3 ScreenToWorld(Vec2 point) const;

  void Describe(Fields& field) override;

  // Half the height of the view, in world units.
  float orthographicSize = 5;
  Color clearColor = kBlack;

 private:
  void OnCreate() override;

  static inline Handle<Camera> s_main;

  bool m_isMain = false;
};

// An object that, with all below it, is drawn over the world by a camera of its own, in the order
// of the hierarchy rather than by depth.
class Overlay : public Component {
 public:
  Overlay() : Component(DrawRole::Overlay) {}

  Camera& GetCamera() const { return *m_camera; }

  void Describe(Fields& field) override;

 private:
  Handle<Camera> m_camera;
};
