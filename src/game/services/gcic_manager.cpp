/*
 * Passes requests on to the platform's games service and asks it afresh whether the player is
 * signed in, keeping no answer of its own. LoginGC ends in LoginCallBackGPGS, which opens the
 * screen asked for beforehand. The two saved-game calls only start coroutines that do no cloud
 * work.
 */
#include "game/services/gcic_manager.h"

#include "game/services/games_service_calls.h"
#include "game/util/debug.h"

bool GCIC_Manager::isLogin() const {
  return TheGamesService().IsSignedIn();
}

void GCIC_Manager::LoginGC() {
  if (isLogin()) return;
  // The handle turns false once the manager is gone, so a late answer is dropped.
  TheGamesService().SignIn([self = Handle<GCIC_Manager>(this)](GamesStatus status) {
    if (self) self->LoginCallBackGPGS(status);
  });
}

void GCIC_Manager::LoginCallBackGPGS(GamesStatus status) {
  // The service is asked too, so a status other than Success still counts when the player is
  // signed in.
  const bool isSignedIn = status == GamesStatus::Success || isLogin();
  Util::Debug::Log(isSignedIn ? "KV-LoginGC Success" : "KV-LoginGC Fail");
  OpenAskedScreen(IsAchivementOpen, IsLeadBoardOpen, isSignedIn);
}

void GCIC_Manager::ShowAchievementsUI() {
  TheGamesService().ShowAchievements();
}

void GCIC_Manager::ShowLeaderboardUI() {
  TheGamesService().ShowLeaderboards();
}

void GCIC_Manager::ReportProgress(const std::string& id, float value) {
  ReportProgressLogged(id, value);
}

void GCIC_Manager::ReportScore(const std::string& id, int64_t value) {
  ReportScoreLogged(id, value);
}

void GCIC_Manager::OpenSavedGame(SaveGameType /*type*/, bool isNoitc, LoadingType /*loading*/) {
  IsNoitc = isNoitc;
  StartRoutine(Co_OpenSavedGame());
}

Routine GCIC_Manager::Co_OpenSavedGame() {
  co_await NextFrame();
}

void GCIC_Manager::OpenLoadSetting() {
  StartRoutine(Co_OpenLoadSetting());
}
