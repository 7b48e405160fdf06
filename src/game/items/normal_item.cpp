/*
 * Scores, bursts and reports an ordinary piece; its burst waits for nothing, as Complete runs
 * before Brust returns.
 */
#include "game/items/normal_item.h"

#include "game/board/board.h"
#include "game/core/sound_manager.h"
#include "game/effects/effect_manager.h"
#include "game/match/match_manager.h"
#include "game/match/mission_manager.h"

int NormalItem::GetDestoryScore(bool combo) {
  if (!m_BrustScore) return 0;
  // With a DestoryScore of 10 and a ComboCnt of 3, a combo gives 30.
  return combo ? DestoryScore * MatchManager::Instance->ComboCnt : DestoryScore;
}

void NormalItem::Brust(Action Complete) {
  if (m_BrustEffect) EffectManager::Instance->PieceEffect(m_Board->GetBoardPos(), m_Color);
  if (m_BrustSound) SoundManager::Instance().PlayEffect("combo1");
  Complete();
}

void NormalItem::ReportToMissions() {
  if (!IsRealColor(m_Color)) return;
  MissionManager::Instance->MissionApply(Object(), MissionType::OrderN, ColorMissionKind(m_Color));
}
