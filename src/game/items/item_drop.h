// A piece's fall from one cell to the next. It keeps the speed from cell to cell until the piece
// comes to rest.
#pragma once

#include "engine/base/action.h"
#include "engine/base/math.h"
#include "engine/scene/routine.h"
#include "game/data/directions.h"

class Board;
class Item;

struct Fall {
  Vec3 des;
  DROP_DIR drop_Dir = DROP_DIR::U;
  Board* bd = nullptr;  // The cell it falls into; null for a piece that leaves through a warp.
  bool Create = false;  // The piece was made for this fall.
  bool side = false;    // It comes in diagonally.
};

class ItemDrop {
 public:
  void Init();
  void Copy(const ItemDrop& ida) { *this = ida; }

  Routine Co_ItemDrop(Item& item, Fall fall, Action onComplete);

 private:
  // Speeds grow by the frame, not by the second.
  float Accelerate(bool side);
  static bool Arrive(Vec3 offset, Vec3 direction);
  void Land(Item& item, const Fall& fall);

  // In world units a second, of a new piece and of one that stood on the board.
  float C_Speed = 0;
  float E_Speed = 0;
  float Accel = 0;
  bool CreateDrop = false;
  // The piece has not yet passed through a cell.
  bool FirstBoardDrop = true;
};
