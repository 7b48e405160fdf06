// Runs a stage's tutorial.
#pragma once

#include "engine/scene/component.h"

class Item;

class TutorialManager : public Component {
 public:
  static inline Handle<TutorialManager> Instance;

  bool Tutorial_Start(int /*stage*/, int /*start_page*/, int /*end_page*/) { return false; }
  void Tutorial_End() { isTutorial = false; }
  bool TrySwitchingApply(const Item& /*A*/, const Item& /*B*/) const { return true; }
  void SwitchingApply(const Item& /*A*/, const Item& /*B*/) {}
  void OnClick_Skip() { isTutorial = false; }

  bool isTutorial = false;

 private:
  void OnCreate() override { Instance = this; }
};
