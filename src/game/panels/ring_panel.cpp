/*
 * A hit reports completion at once while a coroutine carries on: it drops the feeding cell's piece
 * in, waits for the fall, swaps in a line piece and only then removes the ring.
 */
#include "game/panels/ring_panel.h"

#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"
#include "game/board/board.h"
#include "game/core/sound_manager.h"
#include "game/data/stage.h"
#include "game/effects/effect_manager.h"
#include "game/match/match_manager.h"

void RingPanel::Init(Board& board, const PanelData& data) {
  Panel::Init(board, data);
  SetColorSprite(data.defence);
}

void RingPanel::Brust(Board* arroundRoot, BrustComplete Complete) {
  StartRoutine(Co_ItemCombine(arroundRoot));
  Complete(true, *this);
}

Routine RingPanel::Co_ItemCombine(Board* arroundRoot) {
  Board& cell = *m_Board;
  // Raised before the first wait and lowered only once the line piece exists, so the flag spans
  // the whole change.
  cell.IsItemBrusting = true;
  if (arroundRoot) cell.ItemDrop(*arroundRoot, false);
  while (cell.IsDropAnim) co_await NextFrame();

  EffectManager::Instance->ItemChangeEffect(cell.GetBoardPos());
  SoundManager::Instance().PlayEffect("tm");
  const ItemType line = GameRandom().Range(0, 2) == 0 ? ItemType::Line_X : ItemType::Line_Y;
  cell.GenItem(line, m_Color);
  MatchManager::Instance->ScoreTextShow(DestoryScore, &cell, m_Color);

  cell.IsMatchingCheck = true;
  cell.IsItemBrusting = false;
  cell.PanelDestroy(*this);
}
