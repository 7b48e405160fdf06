// The pointer on the pieces: a press and a drag onto a neighbour ask for a swap; with a booster or
// a jelly monster chosen, the touch picks its cell instead.

#include "engine/engine.h"
#include "engine/input/input.h"
#include "game/items/item.h"
#include "game/items/jelly_mon.h"
#include "game/match/match_manager.h"
#include "game/ui/hud/ui_three_match.h"

void Item::ResetTouch() {
  touch_A = Swap_A = Swap_B = nullptr;
  SwitchingTouch = false;
}

void Item::OnPointerDown(const PointerEvent&) {
  touch_A = nullptr;
  if (!MatchManager::Instance->AcceptsTouch()) return;
  OnClickItem.Emit(*this);

  switch (MatchManager::Instance->m_TouchState) {
    case TouchState::Switching:
      touch_A = this;
      SwitchingTouch = false;
      break;
    case TouchState::CashItemUse: UI_ThreeMatch::Instance->CashItemUse(*m_Board); break;
    case TouchState::JellyMonDrop:
      Swap_A = this;
      SwitchingTouch = false;
      break;
    case TouchState::NotTouch: break;
  }
}

// A mouse also moves onto pieces with no button held, which means nothing.
void Item::OnPointerEnter(const PointerEvent&) {
  if (!TheEngine().GetInput().IsPointerHeld() || !MatchManager::Instance->AcceptsTouch()) return;
  MatchManager& match = *MatchManager::Instance;

  if (match.m_TouchState == TouchState::JellyMonDrop && Swap_A != this) {
    Swap_B = this;
    SwitchingTouch = true;
  } else if (match.m_TouchState == TouchState::Switching && touch_A && touch_A != this) {
    Item& pressed = *std::exchange(touch_A, nullptr);
    if (!pressed.CheackNeighbor(*this)) return;
    SwitchingTouch = true;
    match.Switching(pressed, *this);
  }
}

void Item::OnPointerUp(const PointerEvent& event) {
  touch_A = nullptr;
  if (event.isCancelled || !MatchManager::Instance->AcceptsTouch()) return;

  const TouchState state = MatchManager::Instance->m_TouchState;
  if (state == TouchState::JellyMonDrop) JellyMon::JellyMonDrop(*m_Board);
  if (state == TouchState::Switching) SwitchingTouch = false;
}
