/*
 * Forwards the consent button to the action in consentFormShow, or to nothing when that is empty,
 * and saves the preferences before quitting the game.
 */
#include "game/ui/windows/consent_window.h"

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/handlers.h"
#include "game/data/security_player_prefs.h"

void ConsentWindow::Offer(Handlers& handler) {
  handler("OnConsent", [this] { OnConsent(); });
  handler("OnOut", [this] { OnOut(); });
}

void ConsentWindow::OnConsent() {
  Log::Info("OnConsent");
  if (consentFormShow) consentFormShow();
}

void ConsentWindow::OnOut() {
  Log::Info("OnOut");
  SecurityPlayerPrefs::Save();
  TheEngine().Quit();
}
