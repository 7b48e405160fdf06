// The stage's pause: the sound-effect and music switches, which are saved at once, and the ways
// on: resume, replay the stage, or quit to the world map. The back key resumes.
//
// A replay or a quit runs only once the window has left the screen, after any interstitial that
// comes first.
#pragma once

#include "game/ui/windows/base_window.h"

class PauseWindow : public BackBaseWindow {
 public:
  // Replaying with this many moves left or fewer counts as failing the stage.
  static constexpr int kReplayFailMoves = 5;

  void OnInit() override { optionchk(); }
  void optionchk();

  void EffectSoundSetting();
  void BGSoundSetting();
  void Replay();
  void QuitClick();
  void resumeClick() { Close(); }
  void BackButtonClick() override { Close(); }

  void Describe(Fields& field) override;
  void Offer(Handlers& handler) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  // After an interstitial when one may be shown now, else at once.
  void CloseAfterDueInterstitial(bool isQuit);
  static void ReplayStage();
  static void QuitStage();

  Handle<SceneObject> m_effectOn;
  Handle<SceneObject> m_effectOff;
  Handle<SceneObject> m_bgSoundOn;
  Handle<SceneObject> m_bgSoundOff;
  bool isExit = false;
  // A replay or a quit has been chosen in this opening; the other no longer counts.
  bool m_isLeaving = false;
};
