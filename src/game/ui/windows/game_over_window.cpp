/*
 * Shows the lost stage, reports the end of the game to MatchManager and then leaves by one of two
 * ways. Exit and replay each hand Leave an action, which it keeps in CloseCall, so the map or the
 * new game starts only once the window has left the screen. OnEnable resets the two flags that
 * hold the report and the departure to one for each opening.
 */
#include "game/ui/windows/game_over_window.h"

#include "engine/scene/handlers.h"
#include "engine/scene/scene_fields.h"
#include "engine/text/text.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager.h"
#include "game/data/local_text.h"
#include "game/match/match_manager.h"
#include "game/services/ad_manager.h"

namespace {

constexpr int kInfoText = 40;

}  // namespace

void GameOverWindow::Describe(Fields& field) {
  field("m_title", m_title);
  field("m_infoTxt", m_infoTxt);
  field.Require(m_title && m_infoTxt, "the window needs its labels");
}

void GameOverWindow::Offer(Handlers& handler) {
  handler("GameOverExit", [this] { GameOverExit(); });
  handler("ReplayClick", [this] { ReplayClick(); });
}

void GameOverWindow::OnEnable() {
  BackBaseWindow::OnEnable();
  m_isRecorded = false;
  m_isLeaving = false;
}

// OnInit runs again when the window is opened while it is open; the fail is still the one.
void GameOverWindow::OnInit() {
  MatchManager& match = *MatchManager::Instance;
  m_title->SetText(StageTitle(match.m_StageIndex));
  m_infoTxt->SetText(LocalText(kInfoText));
  if (std::exchange(m_isRecorded, true)) return;
  match.Analytics_GameEnd(false);
  match.PlayTimeCheck();
}

void GameOverWindow::GameOverExit() {
  Leave([] {
    // Tested when the action runs, not at the press.
    if (GameManager::EqualCurrentGameState(GAMESTATE::ThreeMatch)) GameManager::Instance->GameEnd();
  });
}

void GameOverWindow::ReplayClick() {
  // Leave makes the same test; this one keeps a second press from playing the sound.
  if (m_isLeaving) return;
  SoundManager::Instance().PlayEffect("play_click");
  Leave([] { GameManager::Instance->GameStart(MatchManager::Instance->m_StageIndex); });
}

// After an interstitial, when one is due.
void GameOverWindow::Leave(Action next) {
  if (std::exchange(m_isLeaving, true)) return;
  // Has to be in place before Close, which does not wait when there is no closing clip.
  CloseCall = std::move(next);
  AdManager* ads = AdManager::Instance.Get();
  if (!ads || !ads->IsInterstitial()) return Close();
  ads->ShowInterstitial([self = Handle(this)] {
    if (self) self->Close();
  });
}
