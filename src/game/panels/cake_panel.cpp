#include "game/panels/cake_panel.h"

#include <array>

#include "game/abilities/ability_manager.h"
#include "game/board/board.h"
#include "game/core/sound_manager.h"
#include "game/data/stage.h"
#include "game/effects/effect_manager.h"

namespace {

// The A quarter, seen from another quarter's own cell.
Board* AnchorCell(Board& cell, PanelType type) {
  switch (type) {
    case PanelType::Cake_B: return cell.Left();
    case PanelType::Cake_C: return cell.Top();
    case PanelType::Cake_D: return cell.TopLeft();
    default: return nullptr;
  }
}

}  // namespace

void CakePanel::Init(Board& board, const PanelData& data) {
  Panel::Init(board, data);
  CakeBrustCnt = 0;
  CakePanelAbility = false;
  if (m_PanelType == PanelType::Cake_A) {
    CakePanel_A = this;
  } else {
    Board* anchor = AnchorCell(board, m_PanelType);
    CakePanel_A = anchor ? dynamic_cast<CakePanel*>(anchor->GetPanel(PanelType::Cake_A)) : nullptr;
  }
}

void CakePanel::Brust(Board* arroundRoot, BrustComplete Complete) {
  if (CakePanelAbility && arroundRoot) {
    Complete(false, *this);
    return;
  }

  --Defence;
  SetSprite(Defence);
  EffectManager::Instance->CakeEffect(m_Board->GetBoardPos(), 0);
  SoundManager::Instance().PlayEffect("defense_destroy");
  Complete(true, *this);
  // A quarter keeps its last look, and takes no more hits.
  if (Defence == 1) Defence = -1;

  if (CakePanel_A && ++CakePanel_A->CakeBrustCnt == kCakeHits) CakePanel_A->Explode();
}

// The quarters go when the blast shows, the right one first and the top left one last.
void CakePanel::Explode() {
  Board& anchor = *m_Board;
  AbilityManager::Instance->Ability_CakePanel(anchor, [&anchor] {
    const std::array<std::pair<Board*, PanelType>, 4> quarters = {{
        {anchor.Right(), PanelType::Cake_B},
        {anchor.Bottom(), PanelType::Cake_C},
        {anchor.BottomRight(), PanelType::Cake_D},
        {&anchor, PanelType::Cake_A},
    }};
    for (auto [cell, type] : quarters) {
      if (!cell) continue;
      cell->PanelDestroy(type);
      cell->IsCakeBoard = false;
    }
  });
}
