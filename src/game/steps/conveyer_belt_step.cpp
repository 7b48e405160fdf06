/*
 * Runs one turn of the belts in three passes over the same list: prepare them all, start them all
 * while counting, and stop them all once the last has finished.
 */
#include "game/steps/conveyer_belt_step.h"

#include "game/board/board.h"
#include "game/panels/conveyer_belt_panel.h"

void ConveyerBeltStep::Step_Play() {
  const auto& belts = Board::ListConveyerBeltPanel;
  if (belts.empty()) return MatchMgr.SetStep(StepType::Chameleon);
  for (ConveyerBeltPanel* belt : belts) belt->ConveyerBeltInItSetting();
  m_MoveCnt = 0;
  for (ConveyerBeltPanel* belt : belts) {
    ++m_MoveCnt;
    belt->ConveyerBeltMove([this] { --m_MoveCnt; });
  }
}

void ConveyerBeltStep::Step_Process() {
  if (m_MoveCnt > 0) return;
  for (ConveyerBeltPanel* belt : Board::ListConveyerBeltPanel) belt->ConveyerBeltStop();
  MatchMgr.SetStep(StepType::Chameleon);
}
