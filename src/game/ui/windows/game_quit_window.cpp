/*
 * Puts the question and moves the banners along with it: the bottom banner shows while the window
 * is open, and the top one returns when play goes on in a stage. ShownAds decides anew each time
 * whether a banner may be shown. Quitting saves the preferences first.
 */
#include "game/ui/windows/game_quit_window.h"

#include "engine/host.h"
#include "engine/scene/handlers.h"
#include "engine/scene/scene_fields.h"
#include "engine/text/text.h"
#include "game/core/game_manager.h"
#include "game/data/game_data.h"
#include "game/data/local_text.h"
#include "game/data/security_player_prefs.h"
#include "game/data/table_data_manager.h"
#include "game/services/ad_manager.h"

namespace {

constexpr int kTitleText = 35;
constexpr int kQuestionText = 36;
constexpr int kQuitText = 37;
constexpr int kKeepPlayingText = 38;

// Null for a player who has bought the game free of advertisements.
AdManager* ShownAds() {
  if (GameManager::Instance->m_GameData->IsAdFree()) return nullptr;
  // Also null when there is no AdManager, so callers cover both cases with one test.
  return AdManager::Instance.Get();
}

}  // namespace

void GameQuitWindow::Describe(Fields& field) {
  field("m_title", m_title);
  field("m_info", m_info);
  field("m_quit", m_quit);
  field("m_keepGame", m_keepGame);
  field("m_ad", m_ad);
  field.Require(m_title && m_info && m_quit && m_keepGame, "the window needs its labels");
}

void GameQuitWindow::Offer(Handlers& handler) {
  handler("GameQuit", [this] { GameQuit(); });
  handler("KeepPlay", [this] { KeepPlay(); });
  handler("OnMoreGameClick", [this] { OnMoreGameClick(); });
}

void GameQuitWindow::OnInit() {
  m_title->SetText(LocalText(kTitleText));
  m_info->SetText(LocalText(kQuestionText));
  m_quit->SetText(LocalText(kQuitText));
  m_keepGame->SetText(LocalText(kKeepPlayingText));
  if (m_ad) m_ad->SetActive(false);
  if (AdManager* ads = ShownAds()) ads->Banner_Bottom_Show();
}

void GameQuitWindow::GameQuit() {
  SecurityPlayerPrefs::Save();
  TheEngine().Quit();
}

void GameQuitWindow::KeepPlay() {
  Close();
  AdManager* ads = ShownAds();
  if (!ads) return;
  // Close may only have started its clip, so the bottom banner goes now instead of waiting for
  // OnDisable.
  ads->Banner_Bottom_Hide();
  // The top banner belongs to the stage screen; elsewhere none replaces the bottom one.
  if (GameManager::EqualCurrentGameState(GAMESTATE::ThreeMatch)) ads->Banner_Top_Show();
}

void GameQuitWindow::OnDisable() {
  BackBaseWindow::OnDisable();
  // Covers the ways off the screen that skip KeepPlay. It asks AdManager directly, not ShownAds,
  // so the banner is hidden even for a player who has become free of advertisements meanwhile.
  if (AdManager::Instance) AdManager::Instance->Banner_Bottom_Hide();
}

void GameQuitWindow::OnMoreGameClick() {
  const std::string address = TableDataManager::Instance().GetConfigs("moregame_aos");
  if (!address.empty()) TheEngine().GetHost().OpenUrl(address);
}
