// The root of an interface. It fills its camera's view, and is at least `referenceSize` units
// large: it grows along the axis that has room.
#pragma once

#include "engine/render/camera.h"

class RectTransform;

class Canvas : public Overlay {
 public:
  // Follows the screen and the camera by itself, late in every tick. Call this to have the new
  // layout sooner.
  void Fit();

  void Describe(Fields& field) override;

 private:
  void OnCreate() override;
  void OnLateUpdate() override { Fit(); }

  Vec2 m_referenceSize{640, 1136};
  RectTransform* m_rect = nullptr;
  Rect m_fittedView;
};
