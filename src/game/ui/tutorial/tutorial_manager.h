// Runs a stage's tutorial.
#pragma once

#include "engine/scene/component.h"

class TutorialManager : public Component {
 public:
  static inline Handle<TutorialManager> Instance;

  void OnClick_Skip() { isTutorial = false; }

  bool isTutorial = false;

 private:
  void OnCreate() override { Instance = this; }
};
