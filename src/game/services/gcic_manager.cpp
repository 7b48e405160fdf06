#include "game/services/gcic_manager.h"

#include "engine/engine.h"
#include "engine/host.h"
#include "game/ui/windows/window_manager.h"
#include "game/util/debug.h"

namespace {

GamesService& Service() {
  return TheEngine().GetHost().GetServices().games;
}

}  // namespace

bool GCIC_Manager::isLogin() const {
  return Service().IsSignedIn();
}

void GCIC_Manager::LoginGC() {
  if (isLogin()) return;
  Service().SignIn([self = Handle<GCIC_Manager>(this)](GamesStatus status) {
    if (self) self->LoginCallBackGPGS(status);
  });
}

void GCIC_Manager::LoginCallBackGPGS(GamesStatus status) {
  if (status == GamesStatus::Success || isLogin()) {
    Util::Debug::Log("KV-LoginGC Success");
    if (IsAchivementOpen || IsLeadBoardOpen)
      WindowManager::Instance->Open(WindowIds::game_center_window);
    if (IsAchivementOpen) {
      ShowAchievementsUI();
    } else if (IsLeadBoardOpen) {
      ShowLeaderboardUI();
    }
  } else {
    Util::Debug::Log("KV-LoginGC Fail");
  }
  IsLeadBoardOpen = false;
  IsAchivementOpen = false;
}

void GCIC_Manager::ShowAchievementsUI() {
  Service().ShowAchievements();
}

void GCIC_Manager::ShowLeaderboardUI() {
  Service().ShowLeaderboards();
}

void GCIC_Manager::ReportProgress(const std::string& id, float value) {
  Service().ReportProgress(id, value, [](GamesStatus status) {
    Util::Debug::Log(status == GamesStatus::Success ? "AchieveProgress Success"
                                                    : "AchieveProgress Fail");
  });
}

void GCIC_Manager::ReportScore(const std::string& id, int64_t value) {
  Service().ReportScore(id, value, [id](GamesStatus status) {
    Util::Debug::Log(
        (status == GamesStatus::Success ? "ReportScore Success : " : "ReportScore Fail : ") + id);
  });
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
