/*
 * Takes one point off Defence for each burst it accepts, and tells the caller through Complete
 * whether the hit counted.
 */
#include "game/panels/bread_panel.h"

#include "game/board/board.h"
#include "game/core/sound_manager.h"
#include "game/effects/effect_manager.h"
#include "game/match/mission_manager.h"

void BreadPanel::Brust(Board* /*arroundRoot*/, BrustComplete Complete) {
  constexpr float kShakePower = 0.05f;
  constexpr float kShakeTime = 0.1f;
  // Tested before anything changes, so a refused hit leaves Defence, look and sound alone.
  if (m_Board->GetPanel(PanelType::Bottle_Cage)) {
    Complete(false, *this);
    return;
  }
  SetSprite(--Defence);
  // The burst that takes the last point does not shake the loaf.
  if (Defence > 0) Shake(kShakePower, kShakeTime, 1);
  EffectManager::Instance->BreadEffect(m_Board->GetBoardPos(), Defence);
  SoundManager::Instance().PlayEffect("bread_destroy");
  Complete(true, *this);
}

void BreadPanel::MissionApply() {
  MissionManager::Instance->MissionApply(Object(), MissionType::OrderN, MissionKind::Bread);
}
