// Asks the player once to rate the game. Whichever button answers, the map never asks again.
#pragma once

#include "game/ui/windows/base_window.h"

class Text;

class RateWindow : public BackBaseWindow {
 public:
  void OnInit() override;
  // Starts the review, which goes on after the window has closed.
  void moveToRate();
  void ExitClick();
  void BackButtonClick() override { ExitClick(); }

  void Describe(Fields& field) override;
  void Offer(Handlers& handler) override;

 private:
  static void RecordAnswer();

  Handle<Text> m_title;
  Handle<Text> m_info;
  Handle<Text> m_btnTxt;
};
