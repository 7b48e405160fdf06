// For a shadow that is the child of something that turns: its offset keeps pointing the same way on
// the screen.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

class ShadowPos : public Component {
 public:
  void Describe(Fields& field) override;

 private:
  void OnCreate() override;
  void OnLateUpdate() override;

  // The object whose turning is undone.
  Handle<SceneObject> m_target;
  Vec2 m_offset;
};
