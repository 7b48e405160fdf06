// The ghost's flight: a hop from the ghost, or from one of its hands, to its target, where a ring
// lights up until the show is over.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

class GhostItem;

class GhostEffect : public Component {
 public:
  // `dis` is the caller's distance to the target, which the hop does not need.
  void SetInfo(GhostItem& start, SceneObject& end, float dis, float time);
  void ReStore();

  void Describe(Fields& field) override;

  Handle<SceneObject> m_circle;
};
