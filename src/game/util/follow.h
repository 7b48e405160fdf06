// Keeps its object where another one is.
#pragma once

#include "engine/scene/scene_fields.h"

class Follow : public Component {
 public:
  void Describe(Fields& field) override { field("FollowObj", FollowObj); }

  Handle<SceneObject> FollowObj;

 private:
  void OnUpdate() override {
    if (FollowObj) Object().SetPosition(FollowObj->Position());
  }
};
