// The step in which every chameleon takes another colour, the old one fading out of a copy
// while the new one fades in.
#pragma once

#include "engine/base/math.h"
#include "game/match/match_manager.h"
#include "game/steps/base_step.h"

class ChameleonStep : public BaseStep {
 public:
  static inline const Color m_Change_Color = WithAlpha(kWhite, 0);
  static inline const Color m_Origin_Color = kWhite;

  void Step_Init() override { AnimCnt = 0; }
  void Step_Play() override;
  void Step_Process() override;
  static void ChameleonAbility(Board& board, Action Complete);

 private:
  int AnimCnt = 0;
};
