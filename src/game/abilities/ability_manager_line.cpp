// The line pieces: a row, a column or both diagonals, alone or in pairs.

#include "game/abilities/ability_manager.h"
#include "game/board/board.h"
#include "game/core/sound_manager.h"
#include "game/effects/effect_manager.h"
#include "game/effects/twin_line_effect.h"
#include "game/items/item.h"

namespace {

// The pair's pieces leap together before they fire.
constexpr float kCombineTime = 0.4f;

const std::vector<SQR_DIR> kRowDirs{SQR_DIR::LEFT, SQR_DIR::RIGHT};
const std::vector<SQR_DIR> kColumnDirs{SQR_DIR::TOP, SQR_DIR::BOTTOM};
const std::vector<SQR_DIR> kDiagonalDirs{SQR_DIR::TOPLEFT, SQR_DIR::TOPRIGHT, SQR_DIR::BOTTOMLEFT,
                                         SQR_DIR::BOTTOMRIGHT};

ColorType ColorOf(const Board* cell, ColorType fallback) {
  return cell && cell->m_item ? cell->m_item->m_Color : fallback;
}

}  // namespace

void AbilityManager::Ability_LineX(Board& board, ColorType color) {
  StartRoutine(Co_Ability_LineX(&board, color));
}

void AbilityManager::Ability_LineY(Board& board, ColorType color) {
  StartRoutine(Co_Ability_LineY(&board, color));
}

void AbilityManager::Ability_Cross(Board& board, ColorType color) {
  StartRoutine(Co_Ability_Cross(&board, color));
}

Routine AbilityManager::Co_Ability_LineX(Board* board, ColorType color) {
  return Co_Line(board, color, &TwinLineEffect::LineXEffect, kRowDirs, SerialBrustDelay);
}

Routine AbilityManager::Co_Ability_LineY(Board* board, ColorType color) {
  return Co_Line(board, color, &TwinLineEffect::LineYEffect, kColumnDirs, SerialBrustDelay);
}

Routine AbilityManager::Co_Ability_Cross(Board* board, ColorType color) {
  return Co_Line(board, color, &TwinLineEffect::LineCEffect, kDiagonalDirs, DiagonalBrustDelay);
}

// The walks start beside the cell, which is the firing piece's own burst.
Routine AbilityManager::Co_Line(Board* board, ColorType color, TwinLinePlay play,
                                std::vector<SQR_DIR> dirs, float delay) {
  PlayTwinLine(play, *board, color, 1);
  SoundManager::Instance().PlayEffect("line");
  for (const SQR_DIR dir : dirs) Shot_Dir(board->Neighbor(dir), dir, delay, board->IsJamBoard);
  co_await NextFrame();
}

void AbilityManager::Ability_LineLine(ColorType color, Action complete) {
  StartRoutine(Co_Ability_LineLine(color, std::move(complete)));
}

void AbilityManager::Ability_CrossLine(ColorType color, Action complete) {
  StartRoutine(Co_Ability_CrossLine(color, std::move(complete)));
}

// A row and a column through the cell that was dragged onto. Each streak shows the colour of the
// piece that lay along it.
Routine AbilityManager::Co_Ability_LineLine(ColorType color, Action complete) {
  Board* A = CellOf(Item::Swap_A);
  Board* B = CellOf(Item::Swap_B);
  CombineEffect(Item::Swap_A.Get(), Item::Swap_B.Get(), 1);
  co_await Seconds(kCombineTime);

  PartnerBrust(A, B);
  complete();
  if (!B) co_return;

  ColorType row = color;
  ColorType column = color;
  if (A && A->m_item && B->m_item) {
    if (A->Holds(ItemType::Line_Y)) {
      row = B->m_item->m_Color;
      column = A->m_item->m_Color;
    } else if (A->Holds(ItemType::Line_X)) {
      row = A->m_item->m_Color;
      column = B->m_item->m_Color;
    }
  }
  Ability_LineX(*B, row);
  Ability_LineY(*B, column);
}

// A row, a column and both diagonals through the cell that was dragged onto.
Routine AbilityManager::Co_Ability_CrossLine(ColorType color, Action complete) {
  Board* A = CellOf(Item::Swap_A);
  Board* B = CellOf(Item::Swap_B);
  const bool isCrossDragged = A && A->Holds(ItemType::Line_C);
  if (isCrossDragged) {
    CombineEffect(Item::Swap_A.Get(), Item::Swap_B.Get(), 1);
  } else {
    CombineEffect(Item::Swap_B.Get(), Item::Swap_A.Get(), 1);
  }
  co_await Seconds(kCombineTime);

  PartnerBrust(A, B);
  complete();
  if (!B) co_return;

  const ColorType lines = B->Holds(ItemType::Line_C) ? ColorOf(A, color) : ColorOf(B, color);
  Ability_LineX(*B, lines);
  Ability_LineY(*B, lines);
  Ability_Cross(*B, color);
}
