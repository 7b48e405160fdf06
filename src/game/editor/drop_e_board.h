// The drop-direction overlay of one editor cell: five arrows, each shown or hidden. An arrow
// points the way pieces move, so the arrow Drop_U stands for a cell fed from below (D). The
// overlay is on show only while a drop direction is the palette's selection.
#pragma once

#include <array>
#include <vector>

#include "game/data/directions.h"

enum class DropArrow { Drop_U, Drop_D, Drop_L, Drop_R, Drop_Last };
constexpr int kArrowCount = 5;

struct DropEBoard {
  // Shows the arrow of a cell fed from that side.
  void SetDropImage(DROP_DIR dir);
  void DeleteDropImage() { m_Shown = {}; }
  bool IsShown(DropArrow arrow) const { return m_Shown[static_cast<int>(arrow)]; }

  // The sides the shown arrows stand for, in the order of the arrows; [U] when none is shown.
  std::vector<DROP_DIR> DropComps() const;

  bool isActive = false;

 private:
  std::array<bool, kArrowCount> m_Shown{};
};
