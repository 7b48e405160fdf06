// The refill. It runs every frame from the end of each chain back to its head: an empty cell takes
// its feeder's piece before the feeder is looked at, so a whole chain shifts in one pass.

#include <algorithm>

#include "engine/engine.h"
#include "game/board/board.h"

bool Board::RunPass(Pass pass, const Board* pb) {
  if (IsPanelFixed() || m_isRefilling) return false;
  if (pass == Pass::Column && IsWarpInBoard && (!pb || pb != m_warpOutBoard)) return false;
  if (const Board* hole = pb ? pb->Drop() : nullptr; hole && !hole->m_defaultPanel) {
    if (hole->DropDir() != pb->DropDir()) return false;
  }
  if (HasSeveralDropDirs()) {
    if (!IsNowItemEmpty()) return false;
    ChangeDropDir();
  }

  m_isRefilling = true;
  const bool isSupplied = Refill(pass);
  m_isRefilling = false;
  return isSupplied && IsCondItemDrop();
}

// Whether the cell has a piece or will get one. A cell with several directions is never entered
// from below: it starts a pass of its own.
bool Board::Refill(Pass pass) {
  Board* feeder = pass == Pass::Column ? GetTopBoard() : GetDropBoard();
  if (!IsNowItemEmpty()) {
    if (feeder && !feeder->HasSeveralDropDirs()) feeder->RunPass(pass, this);
    return true;
  }
  if (!feeder) return TopSpawnItem();

  bool filled = CreatorSpawnItem(*feeder);
  if (!filled && feeder->IsNowItemDrop()) {
    ItemDrop(*feeder, /*side=*/false);
    filled = true;
  }
  if (feeder->HasSeveralDropDirs()) return filled;
  if (feeder->RunPass(pass, this)) return true;
  return m_item ? filled : RefillFromSide(pass);
}

bool Board::RefillFromSide(Pass pass) {
  if (Board* side = SideDrop()) {
    if (!side->CheckLastDrop()) return false;
    ItemDrop(*side, /*side=*/true);
    return true;
  }
  const bool isBelowHole = Drop() && Drop()->IsEmptyPanel();
  if (!isBelowHole || IsWarpInBoard) return false;
  if (pass == Pass::Column) {
    return CreatorSpawnItem_Side(TopLeft()) || CreatorSpawnItem_Side(TopRight());
  }
  return CreatorSpawnItem_Side(DropLeft()) || CreatorSpawnItem_Side(DropRight());
}

// At random, unless that side has nothing to give and another has.
void Board::ChangeDropDir() {
  if (!HasSeveralDropDirs()) return;
  const int count = static_cast<int>(m_PossibleDropDirs.size());
  SeleteDropIndex = GameRandom().Range(0, count);
  if (!Drop() || Drop()->IsNowItemDrop()) return;

  for (int i = 0; i < count; ++i) {
    const Board* feeder = Neighbor(m_PossibleDropDirs[i]);
    if (feeder && feeder->IsNowItemDrop()) SeleteDropIndex = i;
  }
}

Board* Board::SideDrop() {
  const bool prefersLeft = Side_Dir == SQR_DIR::TOPLEFT;
  if (Board* first = prefersLeft ? DropLeft() : DropRight(); CanSlideIn(first)) return first;

  Board* second = prefersLeft ? DropRight() : DropLeft();
  if (!CanSlideIn(second)) return nullptr;
  Side_Dir = prefersLeft ? SQR_DIR::TOPRIGHT : SQR_DIR::TOPLEFT;
  return second;
}

bool Board::CanSlideIn(const Board* side) const {
  if (!side || !side->IsNowItemDrop()) return false;
  const bool flowsAlongside =
      !HasSeveralDropDirs() && !side->HasSeveralDropDirs() && side->DropDir() == DropDir();
  return flowsAlongside || IsCheckDropLine(*side);
}

// Whether `side` may feed a cell that may feed this one.
bool Board::IsCheckDropLine(const Board& side) const {
  return std::ranges::any_of(Drops(),
                             [&](const Board* feeder) { return feeder && feeder->IsFedBy(side); });
}

void Board::ItemDrop(Board& drop, bool side) {
  m_item = std::exchange(drop.m_item, nullptr);
  m_item->m_Board = this;
  m_item->m_LeftCells.set(drop.Index());
  ItemDropAnim(/*create=*/false, side);
}

void Board::ItemDropAnim(bool create, bool side) {
  IsDropAnim = true;
  m_item->DropAnim({GetBoardPos(), DropDir(), this, create, side}, [this] {
    ChangeDropDir();
    IsDropAnim = false;
    IsMatchingCheck = true;
  });
}
