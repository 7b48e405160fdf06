// The boosters that the player spends on a tapped cell: the hammer, the bomb and the lightning.

#include <algorithm>

#include "game/abilities/ability_manager.h"
#include "game/board/board.h"
#include "game/core/sound_manager.h"
#include "game/effects/effect_manager.h"
#include "game/effects/rainbow_convert_effect.h"
#include "game/match/match_manager.h"
#include "game/panels/ring_panel.h"

namespace {

constexpr float kBoosterShake = 0.05f;
// A bolt of lightning takes this long, and bends this far off its straight way.
constexpr float kBoltTime = 0.4f;
constexpr float kBoltRange = 0.8f;
// Jam follows the bolts.
constexpr float kThunderJamDelay = 0.1f;

constexpr BrustOptions kBoosterBurst{.sound = true};

// Lightning passes these over.
bool IsShielded(const Board& cell) {
  return cell.Holds(ItemType::JellyMon) || cell.GetPanel(PanelType::Bottle_Cage);
}

}  // namespace

void AbilityManager::BoosterStart(Board& board) {
  m_EffectMgr->SmokeEffect(board.GetBoardPos());
  SoundManager::Instance().PlayEffect("bomb");
  Shake(kBoosterShake);
}

// A colour ring becomes the line piece that it would have made.
Routine AbilityManager::Hammer(Board& board, Action /*complete*/) {
  BoosterStart(board);
  RingPanel* ring = board.IsRingBoard ? board.GetPanel<RingPanel>() : nullptr;
  if (ring) {
    ring->Brust(nullptr, [&board](bool /*counted*/, Panel& spent) {
      board.IsRingBoard = false;
      std::erase(Board::ListRingPanel, &spent);
      MatchManager::Instance->ResumeMatching();
    });
  } else {
    board.Brust(kBoosterBurst);
  }
  m_MatchMgr->ComboPlus(/*sound=*/false);
  co_await NextFrame();
}

Routine AbilityManager::CrossBomb(Board& board, Action /*complete*/) {
  BoosterStart(board);
  const ColorType color = board.m_item ? board.m_item->m_Color : ColorType::None;
  board.Brust(kBoosterBurst);
  Ability_LineX(board, color);
  Ability_LineY(board, color);
  m_MatchMgr->ComboPlus(/*sound=*/false);
  co_await NextFrame();
}

// Every piece of the tapped piece's colour bursts at once, each struck by its own bolt.
Routine AbilityManager::ColorThunder(Board& board, Action /*complete*/) {
  BoosterStart(board);
  const ColorType color = board.m_item ? board.m_item->m_Color : ColorType::None;
  if (IsRealColor(color)) {
    for (Board* cell : m_MatchMgr->m_ListBoard) {
      if (!cell->m_item || cell->m_item->m_Color != color || IsShielded(*cell)) continue;
      cell->Brust(kBoosterBurst);
      if (RainbowConvertEffect* bolt = m_EffectMgr->GetRainbowConvertEffect()) {
        bolt->SetInfo(board.Object(), cell->Object(), kBoltTime, kBoltRange,
                      EffectOptions::Play_WorldModule, {});
      }
      if (board.IsJamBoard) cell->JamPanelCreate(kThunderJamDelay);
    }
  }
  SoundManager::Instance().PlayEffect("lightning");
  m_MatchMgr->ComboPlus(/*sound=*/false);
  co_await NextFrame();
}
