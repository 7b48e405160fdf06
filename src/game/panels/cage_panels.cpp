/*
 * Both cages answer a burst alike: one point off Defence, then the look, effect and sound for what
 * is left, and Complete with true. Neither refuses a hit or looks at where it came from, so the
 * caller decides which bursts reach them.
 */
#include "game/panels/cage_panels.h"

#include "game/board/board.h"
#include "game/core/sound_manager.h"
#include "game/effects/effect_manager.h"
#include "game/match/mission_manager.h"

void IceCagePanel::Brust(Board* /*arroundRoot*/, BrustComplete Complete) {
  SetSprite(--Defence);
  EffectManager::Instance->IceCageEffect(m_Board->GetBoardPos(), Defence);
  SoundManager::Instance().PlayEffect("ice_crush");
  Complete(true, *this);
}

void IceCagePanel::MissionApply() {
  MissionManager::Instance->MissionApply(Object(), MissionType::OrderN, MissionKind::IceCage);
}

void LollyCagePanel::Brust(Board* /*arroundRoot*/, BrustComplete Complete) {
  SetSprite(--Defence);
  EffectManager::Instance->LollyCageEffect(m_Board->GetBoardPos(), Defence);
  SoundManager::Instance().PlayEffect("cage_destroy");
  Complete(true, *this);
}

void LollyCagePanel::MissionApply() {
  MissionManager::Instance->MissionApply(Object(), MissionType::OrderN, MissionKind::LollyCage);
}
