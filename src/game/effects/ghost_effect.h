// A little ghost that flies from the ghost piece to the piece it has picked.
#pragma once

#include "engine/scene/component.h"

class GhostEffect : public Component {
 public:
  void SetInfo(SceneObject& /*start*/, SceneObject& /*end*/, float /*dis*/, float /*time*/) {}
};
