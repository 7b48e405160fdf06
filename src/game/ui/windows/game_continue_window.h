// Offers to play on after a fail: free up to a certain stage, then first for an advertisement (or
// for nothing when none is ready) and later for coins. Turning it down leads to the game-over
// window.
//
// It answers once for each opening: once a continue is granted or turned down, no press, back key
// or late reward does anything more until it opens again.
#pragma once

#include <vector>

#include "game/match/match_types.h"
#include "game/ui/windows/base_window.h"

class Text;

class GameContinueWindow : public BackBaseWindow {
 public:
  void OnInit() override {}
  // Right after the opening. `failCnt` counts the fails of this attempt, this one too.
  void SetUI(GameContinueType continueType, int failCnt);
  void NeedGold();
  // After coins were bought.
  void nowGoldSetting();

  void Click_Continue();
  void Click_EndGame();
  void BackButtonClick() override { Click_EndGame(); }
  void SpecialiconClick() {}

  void Describe(Fields& field) override;
  void Offer(Handlers& handler) override;

 private:
  void OnEnable() override;
  bool IsFree() const;
  bool MayAnswer() const;
  void GrantContinue();
  void ContinuCoinChk();

  Handle<Text> m_title;
  Handle<Text> m_infoTxt;
  Handle<Text> m_Endgame;
  Handle<Text> m_keepPlay;
  // By GameContinueType.
  std::vector<Handle<SceneObject>> m_continueList;
  Handle<SceneObject> m_continuGold;
  Handle<Text> m_continueGoldLabel;
  Handle<SceneObject> m_freeContinue;
  // Optional: on the free-continue button, shown only when an advertisement pays for it.
  Handle<SceneObject> m_freeAdIcon;
  // Its parent is the panel with the player's coins.
  Handle<Text> m_nowgold;

  GameContinueType m_continueType = GameContinueType::MovePlus;
  int m_failCnt = 1;
  int m_continueGold = 0;
  bool m_isAnswered = false;
};
