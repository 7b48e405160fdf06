// The drag path, its making into a belt, a belt cell's drawing, the closing of a belt into a
// loop, and the turning of a free end.

#include <algorithm>

#include "game/editor/belt_look.h"
#include "game/editor/e_board.h"
#include "game/editor/editor_grid.h"

namespace {

// A drag no longer than this has no direction, so ConveyerBeltSetting counts it as rightward.
constexpr float kStillDrag = 1e-5f;

bool IsBeltEntry(const Comp* entry) {
  return entry && entry->m_CompType == CompType::Panel &&
         static_cast<const PanelComp*>(entry)->m_PanelType == PanelType::ConveyerBelt;
}

}  // namespace

// The path holds a cell once, at its first visit: crossing 10, 11, 10 leaves 10, 11.
void EBoard::ListEboard_Add() {
  std::vector<int>& path = Edit_Mgr.List_EBoard;
  if (std::ranges::count(path, INDEX) == 0) path.push_back(INDEX);
}

void EBoard::ListEboard_Clear() {
  Edit_Mgr.List_EBoard.clear();
}

// Makes the collected path into one belt. Dragged rightward over 10, 11, 12, cell 10 becomes the
// Start with its entry on the Left, 12 the End with its exit on the Right, and all three carry
// WaropIndex 10. A path of one cell makes nothing.
void EBoard::ConveyerBeltSetting(Vec2 endPos) {
  if (!IsBeltEntry(Edit_Mgr.SelectComp())) return;
  const Vec2 drag = endPos - Edit_Mgr.stratPos;
  const bool isRightward = glm::length(drag) <= kStillDrag || drag.x >= 0;
  const std::vector<int>& path = Edit_Mgr.List_EBoard;
  const int n = static_cast<int>(path.size());
  if (n < 2) return;

  using enum ConveyerBeltDir;
  for (int k = 0; k < n; ++k) {
    EBoard& cell = *Edit_Mgr.GetEBoard(path[k]);
    ConveyerBeltInfo& belt = cell.m_ConveyerBeltInfo;
    if (k == 0) {
      belt.Type = ConveyerBeltType::Start;
      belt.Dir_In = isRightward ? Left : Right;
    } else {
      belt.Type = k == n - 1 ? ConveyerBeltType::End : ConveyerBeltType::Mid;
      belt.Dir_In = GeDirOtherBoard(cell.INDEX, path[k - 1]);
    }
    belt.Dir_Out =
        k < n - 1 ? GeDirOtherBoard(cell.INDEX, path[k + 1]) : (isRightward ? Right : Left);
    belt.WaropIndex = path.front();
    // Path order matters: by the time the End gets here, the Start has its final sides, so
    // TryCloseLoop can compare the two.
    cell.ConveyerBeltUpdate(true);
  }
}

void EBoard::ConveyerBeltUpdate(bool save) {
  // A joining End has been saved already when this returns. A joining Start gets false and is
  // saved below as a Mid.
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
  for (EBoard& other : Edit_Mgr.m_ListEBoard) {
    ConveyerBeltInfo& end = other.m_ConveyerBeltInfo;
    if (&other == this || end.Type != wanted || end.WaropIndex != belt.WaropIndex) continue;
    const bool isEnd = belt.Type == End;
    const bool faces = IsArroundBoard(INDEX, other.INDEX) &&
                       (isEnd ? end.Dir_In : end.Dir_Out) == GeDirOtherBoard(other.INDEX, INDEX) &&
                       (isEnd ? belt.Dir_Out : belt.Dir_In) == GeDirOtherBoard(INDEX, other.INDEX);
    // The first cell that matches in type and belt decides; no further one is tried.
    if (!faces) return false;
    belt.Type = Mid;
    end.Type = Mid;
    // Both types must be Mid before this call, or the other cell would search for this one in
    // turn.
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
  // A delta of zero takes the SideBefore branch like a positive one, so a caller must leave out
  // frames without wheel movement.
  side = delta < 0 ? NextSide(side) : SideBefore(side);
  ConveyerBeltUpdate(true);
}
