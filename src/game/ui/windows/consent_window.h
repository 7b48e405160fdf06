// The game's own question before the advertising consent form. Agreeing shows the form; leaving
// ends the game. It takes no back key, and the consent flow closes it once consent is enough.
#pragma once

#include "game/ui/windows/base_window.h"

class ConsentWindow : public BaseWindow {
 public:
  void OnInit() override {}
  void SetConsentFormShow(Action action) { consentFormShow = std::move(action); }
  void OnConsent();
  void OnOut();

  void Offer(Handlers& handler) override;

  // Shows the consent form; the consent flow sets it right after opening the window.
  Action consentFormShow;
};
