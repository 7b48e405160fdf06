#include "game/items/blocker_items.h"

#include "game/board/board.h"
#include "game/core/sound_manager.h"
#include "game/effects/effect_manager.h"
#include "game/match/mission_manager.h"

namespace {

// Lets the cell go on at once, and ends a frame later.
Routine Co_Brust(Action Complete) {
  Complete();
  co_await NextFrame();
}

}  // namespace

void DonutItem::Brust(Action Complete) {
  EffectManager::Instance->DonutEffect(m_Board->GetBoardPos());
  SoundManager::Instance().PlayEffect("defense_destroy");
  StartRoutine(Co_Brust(std::move(Complete)));
}

void DonutItem::ReportToMissions() {
  MissionManager::Instance->MissionApply(Object(), MissionType::OrderN, MissionKind::Donut);
}

void SpiralItem::Brust(Action Complete) {
  EffectManager::Instance->SpiralEffect(m_Board->GetBoardPos());
  SoundManager::Instance().PlayEffect("spiral_destroy");
  StartRoutine(Co_Brust(std::move(Complete)));
}

void SpiralItem::ReportToMissions() {
  MissionManager::Instance->MissionApply(Object(), MissionType::OrderN, MissionKind::Spiral);
}
