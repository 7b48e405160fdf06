// Asks again for the consent that advertising needs, until it is given or the player leaves.
#pragma once

#include "engine/base/action.h"
#include "game/ui/windows/base_window.h"

class ConsentWindow : public BaseWindow {
 public:
  void OnInit() override {}

  // The consent button's action.
  Action consentFormShow;
};
