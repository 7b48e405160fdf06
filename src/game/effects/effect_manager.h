// Lends out and starts the board's visual effects.
#pragma once

#include "engine/scene/component.h"

class Template;

class EffectManager : public Component {
 public:
  static inline Handle<EffectManager> Instance;

  const Template* PF_DefaultEffect = nullptr;

 private:
  void OnCreate() override { Instance = this; }
};
