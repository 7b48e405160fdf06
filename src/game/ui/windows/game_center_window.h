// The way to the games service's leaderboards and achievements. Without a sign-in, a button asks
// for one first, and the service shows its screen once the player is in.
#pragma once

#include "game/ui/windows/base_window.h"

class Text;

class GameCenterWindow : public BackBaseWindow {
 public:
  void OnInit() override { PopUpSetting(); }
  void PopUpSetting();
  void GoToLeaderBoard();
  void GotoAhievement();
  void logout();
  void BackButtonClick() override { Close(); }

  void Describe(Fields& field) override;
  void Offer(Handlers& handler) override;

 private:
  Handle<Text> m_title;
  Handle<Text> m_leaderboard;
  Handle<Text> m_achievement;
  Handle<Text> m_logoutText;
  Handle<SceneObject> m_logout;
};
