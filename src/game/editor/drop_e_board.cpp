/*
 * Translates between the side a cell is fed from and the arrow drawn for it.
 */
#include "game/editor/drop_e_board.h"

void DropEBoard::SetDropImage(DROP_DIR dir) {
  constexpr DropArrow kArrowOf[] = {DropArrow::Drop_D, DropArrow::Drop_U, DropArrow::Drop_R,
                                    DropArrow::Drop_L, DropArrow::Drop_Last};
  m_Shown[static_cast<int>(kArrowOf[static_cast<int>(dir)])] = true;
}

std::vector<DROP_DIR> DropEBoard::DropComps() const {
  // The reverse of kArrowOf: U shows Drop_D, and Drop_D gives back U. The two tables must change
  // together.
  constexpr DROP_DIR kFedFrom[kArrowCount] = {DROP_DIR::D, DROP_DIR::U, DROP_DIR::R, DROP_DIR::L,
                                              DROP_DIR::List};
  std::vector<DROP_DIR> dirs;
  for (int arrow = 0; arrow < kArrowCount; ++arrow) {
    if (m_Shown[arrow]) dirs.push_back(kFedFrom[arrow]);
  }
  if (dirs.empty()) dirs.push_back(DROP_DIR::U);
  return dirs;
}
