// Everything that can catch the pointer, as it lies on the screen at the moment. Gathering walks
// the whole scene; asking is then cheap. Not to be kept beyond the tick.
#pragma once

#include <vector>

#include "engine/base/math.h"

class Component;
class Overlay;
class SceneObject;

class PointerTargets {
 public:
  PointerTargets();

  // The topmost graphic at a screen point. `held` counts as being there even if it is not, so that
  // a button which shrinks when pressed does not slip from under the finger.
  Component* InterfaceAt(Vec2 point, const Component* held = nullptr) const;
  // The nearest collider.
  Component* WorldAt(Vec2 point) const;

 private:
  // How a camera maps to the screen, and the part of the screen that is not clipped away.
  struct View {
    Affine worldToScreen;
    Rect clip;
  };

  struct Target {
    Component* component;
    Affine toScreen;
    Rect area;
    Rect clip;
    float depth = 0;

    bool Contains(Vec2 point) const;
  };

  void GatherWorld(const SceneObject& object, const View* view);
  void GatherOverlay(const Overlay& overlay);
  void GatherInterface(const SceneObject& object, View view, std::vector<const Overlay*>& inner);

  // Back to front.
  std::vector<Target> m_graphics;
  std::vector<Target> m_colliders;
};
