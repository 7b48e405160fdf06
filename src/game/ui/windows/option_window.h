// The options, opened from the map's menu: help and language, the cloud save and load, the
// notification switch, the support mail and the two policies, the credits panel with the version,
// and starting over from nothing.
//
// A cloud save or load first waits for the player to sign in to the games service, for at most
// 100 s; closing the window ends the wait and takes the busy overlay away with it.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/routine.h"
#include "game/services/gpgs_manager.h"
#include "game/ui/windows/base_window.h"

class Text;

class OptionWindow : public BackBaseWindow {
 public:
  static constexpr int kSignInWaits = 100;
  static constexpr float kSignInWaitSeconds = 1;

  void OnInit() override;
  void fontchange();

  void Support();
  void PrivacyPolicy();
  void TermsofService();
  void LanguageClick();
  void displayhowtoplay();
  void Save();
  void Load();
  void OnNotification();
  void OnBtn_Init();
  void ShowLicence();
  void CloseSupport();
  void BackButtonClick() override { Close(); }

  // Percent-encoding for an address, with "%20" for a space.
  static std::string EscapeURL(std::string_view text);
  // Everything stored goes, except the option to play without advertisements; then the game ends.
  static void ResetData();

  void Describe(Fields& field) override;
  void Offer(Handlers& handler) override;

 private:
  void OnDisable() override;

  // Asks first, and then signs in before the cloud is touched.
  void AskForCloud(int questionText, GPGS_Manager::SaveGameType type);
  Routine co_Login(GPGS_Manager::SaveGameType type);
  void SetWaiting(bool isWaiting);

  Handle<Text> m_title;
  Handle<Text> m_howtoplay;
  Handle<Text> m_language;
  Handle<Text> m_privacyPolicy;
  Handle<Text> m_termsofService;
  Handle<Text> m_save;
  Handle<Text> m_load;
  Handle<Text> m_init;
  Handle<SceneObject> m_notification;
  Handle<SceneObject> m_licence;
  Handle<Text> m_licenceLabel;
  bool initOnce = false;
  // The busy overlay is the sign-in wait's own.
  bool m_isWaitingSignIn = false;
};
