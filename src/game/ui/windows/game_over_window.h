// Says that the stage is lost, records the fail, and leads back to the map or into a replay.
//
// The fail is recorded once for each opening, and the window leads on once: after the first exit
// or replay, a second press or the back key does nothing, even while an advertisement plays.
#pragma once

#include "game/ui/windows/base_window.h"

class Text;

class GameOverWindow : public BackBaseWindow {
 public:
  void OnInit() override;
  void GameOverExit();
  void ReplayClick();
  void BackButtonClick() override { GameOverExit(); }

  void Describe(Fields& field) override;
  void Offer(Handlers& handler) override;

 private:
  void OnEnable() override;
  void Leave(Action next);

  Handle<Text> m_title;
  Handle<Text> m_infoTxt;
  bool m_isRecorded = false;
  bool m_isLeaving = false;
};
