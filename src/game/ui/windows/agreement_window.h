// Asks, at the first launch, for agreement to the privacy policy and the terms of service. Only
// agreeing leads on: declining quits the game, and the back key does nothing.
#pragma once

#include "game/ui/windows/base_window.h"

class Text;

class AgreementWindow : public BackBaseWindow {
 public:
  // The preference store holds 1 under this key once the player has agreed.
  static constexpr const char* kAgreedKey = "GamePlayAgreement";

  void SetUI(Action onComplete);

  void OnInit() override;
  void OnClickOk();
  void OnClickCancel();
  void BackButtonClick() override {}

  void Describe(Fields& field) override;
  void Offer(Handlers& handler) override;

 private:
  Handle<Text> uILabel;
  Action OnComplete;
};
