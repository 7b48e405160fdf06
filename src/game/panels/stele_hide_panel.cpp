/*
 * A hit takes one point off the cover; at zero the cell's flag is cleared and the hit passes to a
 * tablet in the same cell.
 */
#include "game/panels/stele_hide_panel.h"

#include "game/board/board.h"
#include "game/core/sound_manager.h"
#include "game/effects/effect_manager.h"

void SteleHidePanel::Brust(Board* /*arroundRoot*/, BrustComplete Complete) {
  SetSprite(--Defence);
  EffectManager::Instance->SteleHideEffect(m_Board->GetBoardPos(), Defence);
  SoundManager::Instance().PlayEffect("w_crush");
  // Defence is already 0 here, so the tablet's own check no longer counts this cover.
  if (Defence == 0) CheckSteleClear();
  Complete(true, *this);
}

void SteleHidePanel::CheckSteleClear() {
  m_Board->IsSteleHide = false;
  if (Panel* stele = m_Board->GetPanel(PanelType::Stele))
    stele->Brust(nullptr, [](bool, Panel&) {});
}
