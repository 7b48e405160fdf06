/*
 * Carries a window from opening to closing around one flag, m_isClosing. Close raises it when
 * there is a clip to play and leaves the final step to WindowManager; OnDisable lowers it, so that
 * the next opening takes the pointer again.
 */
#include "game/ui/windows/base_window.h"

#include <utility>

#include "engine/scene/handlers.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "game/ui/windows/window_animations.h"
#include "game/ui/windows/window_manager.h"

void BaseWindow::Close() {
  if (m_isClosing) return;
  auto* animation = Object().GetComponent<IAniWindow>();
  if (!animation || !Object().IsActive()) return WindowManager::Instance->Close(this);

  SetClosing(true);
  animation->EndAniCall.Connect(*this, [this] { WindowManager::Instance->Close(this); });
  animation->CloseAni();
}

void BaseWindow::SetClosing(bool isClosing) {
  m_isClosing = isClosing;
  Object().GetOrAddComponent<CanvasGroup>().catchesPointer = !isClosing;
}

void BaseWindow::OnEnable() {
  // Emptied before the call, so an action that sets OpenCall anew keeps its successor.
  if (const Action call = std::exchange(OpenCall, nullptr)) call();
}

void BaseWindow::OnDisable() {
  if (m_isClosing) SetClosing(false);

  const Action call = std::exchange(CloseCall, nullptr);
  // Still active by itself means that only a parent was switched off; CloseCall is then dropped
  // without running.
  const bool wasClosed = !Object().IsActiveSelf() && !Object().IsDestroyed();
  if (call && wasClosed) call();
}

void NormalWindow::Offer(Handlers& handler) {
  handler("ExitClick", [this] { ExitClick(); });
}
