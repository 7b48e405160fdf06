// The small steps, which decide where play goes next.
#pragma once

#include "game/steps/base_step.h"

// The board waits for a move, and meanwhile shows the focus, hints and the arrows.
class WaitStep : public BaseStep {
 public:
  void Step_Init() override;
  void Step_Play() override;
  void Step_Process() override;

 private:
  // The next entry is the stage's first.
  bool focuscheck = true;
  float GravityShowTime = 0;
};

class ShufflingStep : public BaseStep {
 public:
  void Step_Play() override;
};

// The first after every settle. It lets the obstacles' steps run only if a move came before, and
// looks for a time bomb that has run out.
class TimeBombStep : public BaseStep {
 public:
  void Step_Play() override;

 private:
  bool SpecialItmeStep_Before();
};

class MissionStep : public BaseStep {
 public:
  void Step_Play() override;
};

// Every settle of the bonus show ends here too.
class ClearStep : public BaseStep {
 public:
  void Step_Play() override;
};

class FailStep : public BaseStep {
 public:
  void Step_Play() override;
};
