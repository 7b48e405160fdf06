/*
 * Closing runs in two halves. CloseAni sets a bool on the Animator, and the clip's event comes
 * back through a handler registered in Offer to EndClip, which clears the bool and emits
 * EndAniCall.
 */
#include "game/ui/windows/window_animations.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/scene/handlers.h"
#include "engine/scene/scene_object.h"

void IAniWindow::CloseAni() {
  auto* animator = Object().GetComponent<Animator>();
  if (!animator) return EndClip();
  animator->SetBool(m_closingBool, true);
}

void IAniWindow::EndClip(std::string_view boolToClear) {
  if (auto* animator = Object().GetComponent<Animator>()) animator->SetBool(boolToClear, false);
  // Taken out before it is emitted: if a listener disables this object, OnDisable clears
  // EndAniCall, which by then is not the signal being run.
  std::exchange(EndAniCall, {}).Emit();
}

void Banner::Offer(Handlers& handler) {
  handler("Popup_pop", [this] { EndClip(); });
}

void Child::Offer(Handlers& handler) {
  handler("Popup_pop", [this] { EndClip(); });
}

void Parent::Offer(Handlers& handler) {
  handler("Popup_pop_WorldMap", [this] { EndClip(); });
  handler("Popup_pop_Game", [this] { EndClip("COMEBACK_GAME"); });
}

void ScaleAni::Offer(Handlers& handler) {
  handler("ScaleAnichk", [this] { SetScaleCheck(true); });
  handler("Scaleidlechk", [this] { SetScaleCheck(false); });
}

void ScaleAni::SetScaleCheck(bool value) {
  if (auto* animator = Object().GetComponent<Animator>()) animator->SetBool("SCALE_CHK", value);
}
