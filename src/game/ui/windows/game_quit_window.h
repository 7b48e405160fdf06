// Asks whether to leave the game. The back key keeps playing.
#pragma once

#include "game/ui/windows/base_window.h"

class Text;

class GameQuitWindow : public BackBaseWindow {
 public:
  void OnInit() override;
  void GameQuit();
  void KeepPlay();
  // Does nothing when the configs table has no address for it.
  void OnMoreGameClick();
  void BackButtonClick() override { KeepPlay(); }

  void Describe(Fields& field) override;
  void Offer(Handlers& handler) override;

 private:
  void OnDisable() override;

  Handle<Text> m_title;
  Handle<Text> m_info;
  Handle<Text> m_quit;
  Handle<Text> m_keepGame;
  // A frame for an advertisement, if the layout has one.
  Handle<SceneObject> m_ad;
};
