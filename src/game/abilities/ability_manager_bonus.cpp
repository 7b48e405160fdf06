// The bonus pieces of the bonus time, the finished cake and the landing jelly monster.

#include <cmath>

#include "game/abilities/ability_manager.h"
#include "game/board/board.h"
#include "game/board/board_directions.h"
#include "game/core/sound_manager.h"
#include "game/effects/effect_manager.h"
#include "game/effects/twin_line_effect.h"
#include "game/match/match_manager.h"
#include "game/panels/cake_panel.h"

namespace {

// Every cell takes one hit, played with its sound and scored without the combo.
constexpr BrustOptions kAreaBrust{.rangebrust = true, .sound = true};
constexpr float kBonusEffectSize = 0.8f;

ColorType ColorOf(const Board& board) {
  return board.m_item ? board.m_item->m_Color : ColorType::None;
}

void BrustRing(const Boards& ring, bool jam) {
  for (Board* cell : ring) {
    cell->Brust(kAreaBrust);
    if (jam) cell->JamPanelCreate();
  }
}

}  // namespace

void AbilityManager::Ability_BonusCross(Board& board, Action complete) {
  StartRoutine(Co_Ability_BonusCross(board, std::move(complete)));
}

// The diagonal neighbours, a little after the piece's own cell.
Routine AbilityManager::Co_Ability_BonusCross(Board& board, Action complete) {
  constexpr float kStepDelay = 0.06f;
  constexpr int kReach = 2;
  if (TwinLineEffect* effect = EffectManager::Instance->GetTwinLineEffect()) {
    effect->LineCEffect(board.GetBoardPos(), ColorOf(board), kBonusEffectSize);
  }
  SoundManager::Instance().PlayEffect("line");
  for (const SQR_DIR dir : kFourCorners) {
    const Boards cells = board.GetBoardDir(dir, kReach);
    for (int i = 0; i < std::ssize(cells); ++i) {
      BrustOptions options = kAreaBrust;
      options.delay = std::sqrt(static_cast<float>(i) * kStepDelay);
      cells[i]->Brust(options);
    }
  }
  complete();
  co_await NextFrame();
}

void AbilityManager::Ability_BonusBomb(Board& board, int /*range*/, Action complete) {
  StartRoutine(Co_Ability_BonusBomb(board, std::move(complete)));
}

Routine AbilityManager::Co_Ability_BonusBomb(Board& board, Action complete) {
  constexpr float kFuseTime = 0.3f;
  constexpr float kShakePower = 0.03f;
  EffectManager::Instance->BombEffect(board.GetBoardPos(), ColorOf(board), kBonusEffectSize);
  co_await Seconds(kFuseTime);

  Shake(kShakePower);
  SoundManager::Instance().PlayEffect("bomb");
  for (const SQR_DIR side : kFourSides) {
    if (Board* cell = board.Neighbor(side)) cell->Brust(kAreaBrust);
  }
  complete();
}

void AbilityManager::Ability_CakePanel(Board& board, Action complete) {
  StartRoutine(Co_Ability_CakePanel(board, std::move(complete)));
}

// Rings around the 2 by 2 block reach the whole grid from anywhere, and pass over every cake.
Routine AbilityManager::Co_Ability_CakePanel(Board& board, Action complete) {
  constexpr float kFlashTime = 0.5f;
  constexpr float kBlastTime = 0.3f;
  constexpr float kRingDelay = 0.15f;
  constexpr int kRings = 7;
  constexpr Vec3 kToCakeMiddle{MatchDefine::BoardWidth / 2, -MatchDefine::BoardHeight / 2, 0};
  constexpr std::array kQuarters = {PanelType::Cake_A, PanelType::Cake_B, PanelType::Cake_C,
                                    PanelType::Cake_D};
  MatchManager& match = *MatchManager::Instance;
  EffectManager& effects = *EffectManager::Instance;

  match.SpecialEffect = true;
  const Board* quarterCells[] = {&board, board.Right(), board.Bottom(), board.BottomRight()};
  for (int i = 0; i < std::ssize(kQuarters); ++i) {
    const Panel* quarter = quarterCells[i] ? quarterCells[i]->GetPanel(kQuarters[i]) : nullptr;
    if (quarter && quarter->m_SpriteRender) {
      effects.SignEffect(*quarter->m_SpriteRender, kFlashTime, 1);
    }
  }
  co_await Seconds(kFlashTime);

  effects.BombBigEffect(board.GetBoardPos() + kToCakeMiddle);
  co_await Seconds(kBlastTime);

  SoundManager::Instance().PlayEffect("bomb");
  if (complete) complete();
  CakePanel::CakePanelAbility = true;
  const bool jam = board.IsJamBoard;
  for (int radius = 1; radius <= kRings; ++radius) {
    Boards ring = board.GetBoardAround2X2(radius, /*onlyboundary=*/true);
    std::erase_if(ring, [](const Board* cell) { return cell->IsCakeBoard; });
    BrustRing(ring, jam);
    co_await Seconds(kRingDelay);
  }

  CakePanel::CakePanelAbility = false;
  match.SpecialEffect = false;
  co_await NextFrame();
}

void AbilityManager::Ability_JellyMon(Board& board, int range, Action complete) {
  StartRoutine(Co_Ability_JellyMon(board, range, std::move(complete)));
}

// The landing cell and the rings around it burst at once. The completion puts the monster on the
// landing cell, in place of the piece there.
Routine AbilityManager::Co_Ability_JellyMon(Board& board, int range, Action complete) {
  constexpr float kShakePower = 0.05f;
  MatchManager& match = *MatchManager::Instance;

  match.SpecialEffect = true;
  EffectManager::Instance->SmokeEffect(board.GetBoardPos());
  Shake(kShakePower);
  SoundManager::Instance().PlayEffect("bomb");
  const bool jam = board.IsJamBoard;
  std::vector<Boards> rings;
  for (int radius = 1; radius <= range; ++radius) {
    rings.push_back(board.GetBoardAround(radius, /*onlyboundary=*/true));
  }

  if (board.IsItemHaveNextItem()) {
    complete();
    for (const Boards& ring : rings) BrustRing(ring, jam);
  } else {
    // A piece that cannot burst now leaves the cell to a layer hit, which is not waited for.
    const bool burstsPiece = board.IsNowItemBrust();
    if (burstsPiece) board.m_NextItemType = ItemType::JellyMon;
    board.Brust(kAreaBrust);
    for (const Boards& ring : rings) BrustRing(ring, jam);
    while (burstsPiece && board.IsItemBrusting) co_await NextFrame();
    complete();
  }

  if (match.m_StepType != StepType::Matching) match.SetStep(StepType::Matching);
  match.SpecialEffect = false;
}
