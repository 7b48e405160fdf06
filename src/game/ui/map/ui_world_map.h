// The screen between stages.
#pragma once

#include "game/ui/ui_base.h"

class UI_WorldMap : public UI_Base {
 public:
  static inline Handle<UI_WorldMap> Instance;

  UI_WorldMap() : UI_Base(GAMESTATE::WorldMap) {}

 private:
  void OnCreate() override { Instance = this; }
};
