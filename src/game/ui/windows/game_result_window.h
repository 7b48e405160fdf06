// The window that shows a cleared stage's stars and rewards.
#pragma once

#include "engine/scene/component.h"

class GameResultWindow : public Component {
 public:
  // Null unless the window is open.
  static inline Handle<GameResultWindow> Open;

  void UpdateReservesCoin() {}

 private:
  void OnEnable() override { Open = this; }
  void OnDisable() override { Open = nullptr; }
};
