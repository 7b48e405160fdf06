/*
 * Takes one scoop off a block at each hit and drives the source's pumping animation. Brust lowers
 * Defence before Complete, so the hit that brings it to 0 destroys the block, and it raises the
 * static m_IceCreamBrust, which the blocks share, for the ice-cream step.
 */
#include "game/panels/ice_cream_panel.h"

#include "engine/animation/skeleton.h"
#include "engine/scene/scene_fields.h"
#include "game/board/board.h"
#include "game/core/sound_manager.h"
#include "game/effects/effect_manager.h"
#include "game/match/mission_manager.h"

void IceCreamPanel::Brust(Board* /*arroundRoot*/, BrustComplete Complete) {
  if (m_Board->GetPanel(PanelType::Bottle_Cage)) {
    Complete(false, *this);
    return;
  }
  // A block at 2 goes to 1 and shows List_Sprite[0]; at 0 SetSprite finds no picture and the last
  // one stays.
  SetSprite(--Defence);
  EffectManager::Instance->IceCreamEffect(m_Board->GetBoardPos(), Defence);
  SoundManager::Instance().PlayEffect("icecream_removed");
  m_IceCreamBrust = true;
  Complete(true, *this);
}

void IceCreamPanel::MissionApply() {
  MissionManager::Instance->MissionApply(Object(), MissionType::IceCream, MissionKind::IceCream);
}

void IceCreamCreatorPanel::Describe(Fields& field) {
  Panel::Describe(field);
  field("m_skeletonAnimation", m_skeletonAnimation);
}

void IceCreamCreatorPanel::Play() {
  constexpr float kPumpSpeed = 2;
  if (m_skeletonAnimation) m_skeletonAnimation->Play(0, "play2", {.timeScale = kPumpSpeed});
}

void IceCreamCreatorPanel::Stop() {
  if (m_skeletonAnimation) m_skeletonAnimation->ClearTracks();
}
