// A belt cell's drawing, the closing of a belt into a loop, and the turning of a free end.

#include "game/editor/belt_look.h"
#include "game/editor/e_board.h"
#include "game/editor/editor_grid.h"

void EBoard::ConveyerBeltUpdate(bool save) {
  if (TryCloseLoop(save)) return;
  m_ShowEndMarker = m_ConveyerBeltInfo.Type != ConveyerBeltType::Mid;
  if (save) SaveCopyData();
}

// A free end that lies beside the other end of its own belt, the two facing, joins it.
bool EBoard::TryCloseLoop(bool save) {
  using enum ConveyerBeltType;
  ConveyerBeltInfo& belt = m_ConveyerBeltInfo;
  if (belt.Type == Mid) return false;
  const ConveyerBeltType wanted = belt.Type == End ? Start : End;
  for (EBoard& other : m_editor.m_ListEBoard) {
    ConveyerBeltInfo& end = other.m_ConveyerBeltInfo;
    if (&other == this || end.Type != wanted || end.WaropIndex != belt.WaropIndex) continue;
    const bool isEnd = belt.Type == End;
    const bool faces = IsArroundBoard(INDEX, other.INDEX) &&
                       (isEnd ? end.Dir_In : end.Dir_Out) == GeDirOtherBoard(other.INDEX, INDEX) &&
                       (isEnd ? belt.Dir_Out : belt.Dir_In) == GeDirOtherBoard(INDEX, other.INDEX);
    if (!faces) return false;
    belt.Type = Mid;
    end.Type = Mid;
    other.ConveyerBeltUpdate(true);
    if (!isEnd) return false;  // A Start goes on as a Mid.
    m_ShowEndMarker = false;
    if (save) SaveCopyData();
    return true;
  }
  return false;
}

void EBoard::TurnBeltEnd(float delta) {
  ConveyerBeltInfo& belt = m_ConveyerBeltInfo;
  if (belt.Type == ConveyerBeltType::Mid) return;
  ConveyerBeltDir& side = belt.Type == ConveyerBeltType::End ? belt.Dir_Out : belt.Dir_In;
  side = delta < 0 ? NextSide(side) : SideBefore(side);
  ConveyerBeltUpdate(true);
}
