/*
 * Opens the leaderboards or the achievements through GPGS_Manager, and does nothing for them when
 * there is no such service. For a player who is not signed in, a button leaves its wish as a flag
 * on the service and starts the login, so this window keeps no state of its own. The texts are set
 * on opening and again after a sign-out.
 */
#include "game/ui/windows/game_center_window.h"

#include "engine/scene/handlers.h"
#include "engine/scene/scene_fields.h"
#include "engine/text/text.h"
#include "game/data/local_text.h"
#include "game/services/gpgs_manager.h"

namespace {

constexpr int kLeaderboardText = 0;
constexpr int kAchievementText = 1;
constexpr int kSignOutText = 34;
constexpr int kTitleText = 1460;

// Null when the scene has no games service.
GPGS_Manager* Service() {
  return GPGS_Manager::Instance.Get();
}

}  // namespace

void GameCenterWindow::Describe(Fields& field) {
  field("m_title", m_title);
  field("m_leaderboard", m_leaderboard);
  field("m_achievement", m_achievement);
  field("m_logoutText", m_logoutText);
  field("m_logout", m_logout);
  field.Require(m_title && m_leaderboard && m_achievement && m_logoutText && m_logout,
                "the window needs its labels and its sign-out");
}

void GameCenterWindow::Offer(Handlers& handler) {
  handler("GoToLeaderBoard", [this] { GoToLeaderBoard(); });
  handler("GotoAhievement", [this] { GotoAhievement(); });
  handler("logout", [this] { logout(); });
  handler("ExitClick", [this] { Close(); });
}

void GameCenterWindow::PopUpSetting() {
  m_leaderboard->SetText(LocalText(kLeaderboardText));
  m_achievement->SetText(LocalText(kAchievementText));
  m_logoutText->SetText(LocalText(kSignOutText));
  m_title->SetText(LocalText(kTitleText));
  // Hidden on every pass, whatever state the layout gave it.
  m_logout->SetActive(false);
}

void GameCenterWindow::GoToLeaderBoard() {
  GPGS_Manager* service = Service();
  if (!service) return;
  if (service->IsSignedIn()) return service->ShowLeaderboardUI();
  // Raised before the login starts, so that even a login that finishes at once finds the wish.
  service->IsLeadBoardOpen = true;
  service->LoginGPGS();
}

void GameCenterWindow::GotoAhievement() {
  GPGS_Manager* service = Service();
  if (!service) return;
  if (service->IsSignedIn()) return service->ShowAchievementsUI();
  service->IsAchivementOpen = true;
  service->LoginGPGS();
}

void GameCenterWindow::logout() {
  if (GPGS_Manager* service = Service()) service->LogoutGPGS();
  // Runs without a service too, so the window looks the same after the press either way.
  PopUpSetting();
}
