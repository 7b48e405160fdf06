/*
 * Breaks a coloured cracker in a single hit. Brust first decides whether the burst counts, then
 * sets Defence to 0 and only afterwards calls Complete, because Defence at that moment decides
 * whether the layer is destroyed.
 */
#include "game/panels/cracker_panel.h"

#include "engine/render/sprite_renderer.h"
#include "game/board/board.h"
#include "game/core/sound_manager.h"
#include "game/data/stage.h"
#include "game/effects/effect_manager.h"
#include "game/items/item.h"
#include "game/match/match_manager.h"
#include "game/match/mission_manager.h"

void CrackerPanel::Init(Board& board, const PanelData& data) {
  Panel::Init(board, data);
  SetColorSprite(data.defence);
}

void CrackerPanel::Brust(Board* arroundRoot, BrustComplete Complete) {
  // A null root means a burst in this cell, whatever its colour; from a neighbour, a missing piece
  // or another colour leaves the cracker whole.
  const bool isReached =
      !arroundRoot || (arroundRoot->m_item && arroundRoot->m_item->m_Color == m_Color);
  if (m_Board->GetPanel(PanelType::Bottle_Cage) || !isReached) {
    Complete(false, *this);
    return;
  }
  Defence = 0;
  EffectManager::Instance->CrackerEffect(m_Board->GetBoardPos(), static_cast<int>(m_Color) - 1);
  SoundManager::Instance().PlayEffect("cracker_destroy");
  Complete(true, *this);
}

void CrackerPanel::MissionApply() {
  MissionManager::Instance->MissionApply(Object(), MissionType::OrderN, MissionKind::Cracker);
}
