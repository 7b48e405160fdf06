// The gift that now and then flies across the stage screen.
#pragma once

#include "engine/scene/component.h"

class RewardBox : public Component {
 public:
  static inline Handle<RewardBox> Instance;

  void ReStart() {}

 private:
  void OnCreate() override { Instance = this; }
};
