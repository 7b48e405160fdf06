// The stage screen: the display around the board.
#pragma once

#include "game/ui/ui_base.h"

class Template;

class UI_ThreeMatch : public UI_Base {
 public:
  static inline Handle<UI_ThreeMatch> Instance;

  UI_ThreeMatch() : UI_Base(GAMESTATE::ThreeMatch) {}

  void CashItemUpdate(int /*index*/) {}

  const Template* PF_MissionItem = nullptr;
  const Template* PF_ScoreText = nullptr;

 private:
  void OnCreate() override { Instance = this; }
};
