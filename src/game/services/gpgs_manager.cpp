/*
 * Drives the games service through chains of callbacks, each going on only when its own status is
 * Success. A save runs from OpenSavedGame through OnOpenedForWrite to OnCommitted, and a load
 * through OnOpenedForRead to OnRead, which replaces the local state and refreshes the game. The
 * busy overlay goes up in OpenSavedGame and has to come down on each way out of a chain. A request
 * made while signed out is parked in m_SaveGameChk until LoginCallBackGPGS takes it up again.
 */
#include "game/services/gpgs_manager.h"

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/io/data_error.h"
#include "game/core/game_manager.h"
#include "game/data/date_time.h"
#include "game/data/game_data.h"
#include "game/data/table_data_manager.h"
#include "game/services/ad_manager.h"
#include "game/services/games_service_calls.h"
#include "game/ui/loading.h"
#include "game/ui/map/stage_item_manager.h"
#include "game/ui/map/ui_world_map.h"
#include "game/ui/windows/notice_window.h"
#include "game/ui/windows/window_manager.h"
#include "game/util/debug.h"

namespace {

constexpr int kSavedText = 192;
constexpr int kNotSavedText = 193;
constexpr int kLoadedText = 195;
constexpr int kNotLoadedText = 196;
constexpr std::string_view kCommitFailure = "1012";
constexpr std::string_view kOpenForReadFailure = "1021";
constexpr std::string_view kReadFailure = "1022";

// The code is appended straight to the localized text, so a failed commit shows text 193 followed
// by 1012.
void ShowNotice(int text, std::string_view code = "") {
  auto* notice = WindowManager::Instance->Open<NoticeWindow>(WindowIds::notice_window);
  if (notice)
    notice->notice_setting(TableDataManager::Instance().GetLocalizeText(text) + std::string(code));
}

void HideBusy() {
  if (Loading::Instance) Loading::Instance->SetShow(false);
}

// The whole text, checked, or nothing: a cloud copy without its save record is no save.
std::optional<GameDataSave> ParseSave(const std::string& bytes) {
  // Text that raises a DataError ends as nullopt, just like a save without gameData, so callers
  // have a single case to test.
  try {
    auto save = FromJson<GameDataSave>(bytes, std::string(GPGS_Manager::kSavedGameName));
    if (save.gameData) return save;
  } catch (const DataError& error) {
    Util::Debug::LogWarning(error.what());
  }
  return std::nullopt;
}

// A callback that is dropped when the manager has gone, as with the game that asked.
template <class... Args>
auto Later(GPGS_Manager* manager, void (GPGS_Manager::*step)(Args...)) {
  // The generic lambda forwards whatever the service hands over, so one helper fits the steps that
  // take a status alone and OnRead, which takes the bytes as well.
  return [self = Handle<GPGS_Manager>(manager), step]<class... Given>(Given&&... given) {
    if (self) (self.Get()->*step)(std::forward<Given>(given)...);
  };
}

}  // namespace

bool GPGS_Manager::IsSignedIn() const {
  return TheGamesService().IsSignedIn();
}

void GPGS_Manager::LoginGPGS() {
  if (!IsSignedIn()) TheGamesService().SignIn(Later(this, &GPGS_Manager::LoginCallBackGPGS));
}

void GPGS_Manager::LoginCallBackGPGS(GamesStatus status) {
  bLogin = status == GamesStatus::Success;
  OpenAskedScreen(IsAchivementOpen, IsLeadBoardOpen, bLogin);
  // The resumed request does not keep the file name or overlay look of the first call: it uses
  // kSavedGameName and the circle.
  if (bLogin && m_SaveGameChk != SaveGameType::None) {
    OpenSavedGame(std::string(kSavedGameName), m_SaveGameChk, IsNoitc, true, LoadingType::Circle);
  }
  // Cleared whatever the outcome, so a failed sign-in leaves no save or load behind to start after
  // a later one.
  m_SaveGameChk = SaveGameType::None;
}

void GPGS_Manager::ShowAchievementsUI() {
  TheGamesService().ShowAchievements();
}

void GPGS_Manager::ShowLeaderboardUI() {
  TheGamesService().ShowLeaderboards();
}

void GPGS_Manager::LogoutGPGS() {
  if (!IsSignedIn()) return;
  Util::Debug::Log("KV-LogoutGPGS");
  bLogin = false;
}

void GPGS_Manager::ReportProgress(const std::string& id, float value) {
  ReportProgressLogged(id, value);
}

void GPGS_Manager::ReportScore(const std::string& id, int64_t value) {
  ReportScoreLogged(id, value);
}

void GPGS_Manager::OpenSavedGame(const std::string& filename, SaveGameType type, bool isNoitc,
                                 bool bLogin, LoadingType loading) {
  Log::Info("KV-OpenSavedGame");
  IsNoitc = isNoitc;
  if (IsSignedIn()) {
    if (Loading::Instance) Loading::Instance->SetShow(true, loading);
    TheGamesService().OpenSavedGame(filename, type == SaveGameType::Save
                                                  ? Later(this, &GPGS_Manager::OnOpenedForWrite)
                                                  : Later(this, &GPGS_Manager::OnOpenedForRead));
  } else if (bLogin) {
    // Set before the sign-in starts, because LoginCallBackGPGS reads it to know what to resume.
    m_SaveGameChk = type;
    LoginGPGS();
  }
}

void GPGS_Manager::OnOpenedForWrite(GamesStatus status) {
  if (status != GamesStatus::Success) {
    HideBusy();
    ShowNotice(kNotSavedText, StatusName(status));
    return;
  }
  const DateTime now = DateTime::LocalNow();
  // The played time is counted from the start of the current day: a save at 14:30 is given 52200
  // seconds.
  const SavedGameMetadata metadata{
      .playedTime = std::chrono::duration_cast<std::chrono::seconds>(now - now.Date()),
      .description = "Saved game at " + now.ToText()};
  TheGamesService().CommitSavedGame(std::string(kSavedGameName),
                                    ToJson(GameDataSave(*GameManager::Instance->m_GameData)),
                                    metadata, Later(this, &GPGS_Manager::OnCommitted));
}

void GPGS_Manager::OnCommitted(GamesStatus status) {
  HideBusy();
  // Success and failure alike stay silent when the caller wanted no notice or the shop window is
  // open. The overlay is already down by then.
  if (!IsNoitc || WindowManager::Instance->IsActive(WindowIds::shop_window)) return;
  if (status == GamesStatus::Success) {
    ShowNotice(kSavedText);
  } else {
    ShowNotice(kNotSavedText, kCommitFailure);
  }
}

void GPGS_Manager::OnOpenedForRead(GamesStatus status) {
  if (status != GamesStatus::Success) {
    HideBusy();
    ShowNotice(kNotLoadedText, kOpenForReadFailure);
    return;
  }
  TheGamesService().ReadSavedGame(std::string(kSavedGameName), Later(this, &GPGS_Manager::OnRead));
}

void GPGS_Manager::OnRead(GamesStatus status, const std::string& bytes) {
  // Taken down before the result is looked at, so neither a failed read nor unreadable text can
  // leave the overlay up.
  HideBusy();
  // Both kinds of failure end alike, with text 196 and code 1022, and leave the local state
  // untouched.
  const auto save = status == GamesStatus::Success ? ParseSave(bytes) : std::nullopt;
  if (!save) {
    ShowNotice(kNotLoadedText, kReadFailure);
    return;
  }
  // The save is stored first and the game data loaded after it, so that the ad-free check, the map
  // items and the world map below are refreshed last.
  save->SavePlayerPrefs();
  GameManager& game = *GameManager::Instance;
  game.GameDataLoad();
  if (game.m_GameData->IsAdFree()) AdManager::Instance->BannerDestory();
  StageItemManager::Instance->Init(true);
  UI_WorldMap::Instance->UpdateUI();
  ShowNotice(kLoadedText);
}

// Works silently, without overlay or notice: a failure at any stage just ends it and the local
// options stay as they are.
void GPGS_Manager::OpenLoadSetting() {
  GamesService& service = TheGamesService();
  if (!service.HasSavedGames()) return;
  const std::string name(kSavedGameName);
  const Handle<GPGS_Manager> self = this;
  service.OpenSavedGame(name, [self, name](GamesStatus opened) {
    if (!self || opened != GamesStatus::Success) return;
    TheGamesService().ReadSavedGame(name, [self](GamesStatus read, const std::string& bytes) {
      // Empty bytes stop here, before ParseSave could log a warning about them.
      if (!self || read != GamesStatus::Success || bytes.empty()) return;
      const auto save = ParseSave(bytes);
      if (!save) return;
      const bool isAdFree = save->gameData->gameOption.AdsFree;
      Log::Info(fmt::format("KV-OpenLoadSetting {}", isAdFree ? "True" : "False"));
      // The option is only ever switched on: a cloud copy without it does not take it from a
      // player who has it locally.
      if (isAdFree) GameManager::Instance->m_GameData->gameOption.AdsFree = true;
    });
  });
}
