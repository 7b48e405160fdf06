/*
 * A hit takes one layer off, hands the number left to sprite and effect, and reports completion at
 * once; reaching zero gets no special handling here.
 */
#include "game/panels/wafer_panel.h"

#include "game/board/board.h"
#include "game/core/sound_manager.h"
#include "game/effects/effect_manager.h"
#include "game/match/mission_manager.h"

void WaferPanel::Brust(Board* /*arroundRoot*/, BrustComplete Complete) {
  SetSprite(--Defence);
  EffectManager::Instance->WaferEffect(m_Board->GetBoardPos(), Defence);
  SoundManager::Instance().PlayEffect("w_crush");
  Complete(true, *this);
}

void WaferPanel::MissionApply() {
  MissionManager::Instance->MissionApply(Object(), MissionType::Wafer, MissionKind::Wafer);
}
