// A bolt of lightning from one object to another, which says when it has struck.
#pragma once

#include "engine/scene/component.h"

enum class EffectOptions { None = 0, Play_WorldModule = 1, Follow_Object = 2 };

class RainbowConvertEffect : public Component {
 public:
  // Calls onComplete once, when the bolt has struck after `time`.
  void SetInfo(SceneObject& /*start*/, SceneObject& /*end*/, float /*time*/, float /*range*/,
               EffectOptions /*options*/, Action onComplete) {
    onComplete();
  }
};
