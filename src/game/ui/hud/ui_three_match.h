// The stage screen: the display around the board.
#pragma once

#include "engine/scene/component.h"

class Template;

class UI_ThreeMatch : public Component {
 public:
  static inline Handle<UI_ThreeMatch> Instance;

  const Template* PF_MissionItem = nullptr;
  const Template* PF_ScoreText = nullptr;

 private:
  void OnCreate() override { Instance = this; }
};
