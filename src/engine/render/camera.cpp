/*
 * Maps points between the world and the screen through the rectangle the camera shows. That
 * rectangle is worked out from the object's position and the screen size on each call, so no
 * stored view can go stale.
 */
#include "engine/render/camera.h"

#include "engine/engine.h"
#include "engine/host.h"
#include "engine/scene/scene_fields.h"

namespace {

Vec2 ScreenSize() {
  return TheEngine().GetHost().ScreenSize();
}

}  // namespace

Rect Camera::ViewBounds() const {
  const Vec2 screen = ScreenSize();
  // At size 5 on a screen of 1600 by 800 pixels, half the width is 10.
  const Vec2 half(orthographicSize * screen.x / screen.y, orthographicSize);
  const Vec2 center = Object().Position();
  return {center - half, center + half};
}

Vec2 Camera::WorldToScreen(Vec3 point) const {
  const Rect view = ViewBounds();
  // Points outside the view are not clamped: one left of it gets a negative x.
  return (Vec2(point) - view.min) / view.Size() * ScreenSize();
}

Vec3 Camera::ScreenToWorld(Vec2 point) const {
  return {ViewBounds().PointAt(point / ScreenSize()), 0};
}

void Camera::Describe(Fields& field) {
  field("main", m_isMain);
  field("orthographicSize", orthographicSize);
  field("clearColor", clearColor);
  field.Require(orthographicSize > 0, "orthographicSize must be above 0");
}

void Camera::OnCreate() {
  // Of several main cameras, the one created last wins.
  if (m_isMain) s_main = this;
}

void Overlay::Describe(Fields& field) {
  field("camera", m_camera);
  field.Require(m_camera, "a camera is needed");
}
