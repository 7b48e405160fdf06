// What the game asks of the device and its services.

#include <array>
#include <filesystem>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/host.h"
#include "engine/io/resources.h"
#include "engine/io/settings.h"
#include "engine/services/notifications.h"
#include "game/core/game_manager.h"
#include "game/core/player_asset_manager.h"
#include "game/data/game_data.h"
#include "game/data/table_data_manager.h"
#include "game/services/gpgs_manager.h"
#include "game/ui/map/stage_item_manager.h"

// Matches the three Chinese regions as whole locales, and the other languages by the part before
// the underscore. "zh_HK" gives "zh_tw", "pt_BR" gives "pt", and "zh_CN" falls through to "en".
// The results view string literals, so they outlive the local string.
std::string_view GameManager::LanguageCode() {
  const std::string locale = TheEngine().GetHost().SystemLanguage();
  for (const std::string_view region : {"zh_TW", "zh_HK", "zh_MO"}) {
    if (locale == region) return "zh_tw";
  }
  for (const std::string_view code : {"fr", "de", "ja", "ko", "pt", "es"}) {
    // Without an underscore, find gives npos and substr keeps the whole string, so a bare "fr"
    // matches too.
    if (locale.substr(0, locale.find('_')) == code) return code;
  }
  return "en";
}

// Asks, then polls once a frame until the player has answered. Any answer but Allowed leaves the
// flag false, and the start-up goes on regardless.
Routine GameManager::RequestNotificationPermission() {
  Notifications& service = TheEngine().GetHost().GetServices().notifications;
  service.RequestPermission();
  while (service.Permission() == NotificationPermission::RequestPending) co_await NextFrame();
  IsRequestNotificationPermission = service.Permission() == NotificationPermission::Allowed;
}

namespace {

// The settings' section "gamesService".
struct GamesServiceIds {
  struct Leaderboards {
    void Describe(Fields& field) {
      field("BestScore", BestScore);
      field("StartCollector", StartCollector);
      field("BsetStage", BsetStage);
    }

    std::string BestScore;
    std::string StartCollector;
    std::string BsetStage;
  };

  struct Achievements {
    void Describe(Fields& field) {
      field("StageClear", StageClear);
      field("StartCollector", StartCollector);
      field("Combo", Combo);
      field("Score", Score);
    }

    std::vector<std::string> StageClear;
    std::vector<std::string> StartCollector;
    std::vector<std::string> Combo;
    std::vector<std::string> Score;
  };

  explicit GamesServiceIds(Resources& resources)
      : GamesServiceIds(resources.Shared<Settings>().Section<GamesServiceIds>("gamesService")) {}
  GamesServiceIds() = default;

  void Describe(Fields& field) {
    field("leaderboards", leaderboards);
    field("achievements", achievements);
  }

  // The last branch stands for StartCollector, so a new board needs a branch of its own or it
  // would report under that id.
  const std::string& Of(GameManager::LeaderBoard type) const {
    using enum GameManager::LeaderBoard;
    return type == BestScore   ? leaderboards.BestScore
           : type == BsetStage ? leaderboards.BsetStage
                               : leaderboards.StartCollector;
  }

  // Each series lists its ids in the order they are reported, and SeriesCounter holds the position
  // in it. The last branch stands for Score.
  const std::vector<std::string>& Of(GameManager::Achivenment type) const {
    using enum GameManager::Achivenment;
    return type == StageClear       ? achievements.StageClear
           : type == StartCollector ? achievements.StartCollector
           : type == Combo          ? achievements.Combo
                                    : achievements.Score;
  }

  Leaderboards leaderboards;
  Achievements achievements;
};

const GamesServiceIds& Ids() {
  return TheEngine().GetResources().Shared<GamesServiceIds>();
}

// Gives a reference into the record, so that the caller can advance the counter in place. The
// counter is the index of the next achievement in the series, and so also the number already
// passed.
int& SeriesCounter(GameAchivenment& counters, GameManager::Achivenment type) {
  using enum GameManager::Achivenment;
  return type == StageClear       ? counters.ClearStageIndex
         : type == StartCollector ? counters.StarIndex
         : type == Combo          ? counters.ComboIndex
                                  : counters.ClearPointIndex;
}

bool IsSignedIn() {
  return GPGS_Manager::Instance && GPGS_Manager::Instance->IsSignedIn();
}

// The settings' section "developerMode".
struct DeveloperMode {
  // The values index `markers`, so the names in the settings must stand in this order.
  enum Marker { SandBox, StageUnlock, TestAds, kMarkerCount };

  void Describe(Fields& field) {
    field("downloadFolder", downloadFolder);
    field("markers", markers);
  }

  // A marker is set when a folder of its name exists in the download folder. The disk is asked on
  // each call, so a folder made while the game runs counts from the next call on.
  static bool HasMarker(Marker marker) {
    const auto settings =
        TheEngine().GetResources().Shared<Settings>().Section<DeveloperMode>("developerMode");
    const std::string& name = settings.markers[marker];
    std::error_code ignored;
    // An empty name must be ruled out first, since the path would then be the download folder
    // itself. The error code keeps a failed lookup from throwing; it counts as no marker.
    return !name.empty() && std::filesystem::is_directory(
                                std::filesystem::path(settings.downloadFolder) / name, ignored);
  }

  std::string downloadFolder;
  std::array<std::string, kMarkerCount> markers;
};

}  // namespace

void GameManager::GPGS_LeaderBoardUpdate(LeaderBoard type, int value) {
  if (!IsSignedIn()) return;
  // A board without an id in the settings is passed over.
  if (const std::string& id = Ids().Of(type); !id.empty())
    GPGS_Manager::Instance->ReportScore(id, value);
}

// Reports each threshold that the value has newly reached. With thresholds 10, 20 and 50, a
// counter of 1 and a value of 60, it reports the second and third and leaves the counter at 3. The
// loop stops at the first threshold not reached, so they must ascend.
void GameManager::GPGS_AchivenmentCompare(Achivenment type, int value) {
  const auto thresholds = TableDataManager::Instance().GetAchivements(static_cast<int>(type));
  if (!IsSignedIn() || thresholds.empty()) return;
  // `i` starts at the counter and moves in step with it, because each GPGS_AchivementUpdate
  // advances the counter by one.
  for (size_t i = SeriesCounter(m_GameData->gameAchivenment, type);
       i < thresholds.size() && value >= thresholds[i].value; ++i) {
    GPGS_AchivementUpdate(type);
  }
}

void GameManager::GPGS_AchivementUpdate(Achivenment type) {
  constexpr float kUnlocked = 100;
  int& counter = SeriesCounter(m_GameData->gameAchivenment, type);
  const std::vector<std::string>& series = Ids().Of(type);
  // The counter moves on and is saved even when the series has no id at this index, so a table
  // longer than the id list does not stall.
  const size_t next = counter++;
  if (next < series.size() && GPGS_Manager::Instance) {
    GPGS_Manager::Instance->ReportProgress(series[next], kUnlocked);
  }
  m_GameData->SaveData();
}

bool GameManager::SandBoxMode() {
  if (!DeveloperMode::HasMarker(DeveloperMode::SandBox)) return false;
  Log::Info("KV-SANDBOX");
  return true;
}

// Needs both the sandbox and the unlock marker, then fills the wallet and opens the map up to its
// last stage. The stars and bank coins are added again on every call that passes the markers.
bool GameManager::ModeCheck() {
  constexpr int kStars = 100;
  constexpr int kBankCoins = 5000;
  constexpr int kBestStars = 3;
  if (!SandBoxMode() || !DeveloperMode::HasMarker(DeveloperMode::StageUnlock)) return false;
  Log::Info("ModeCheck");
  PlayerAssetManager& assets = PlayerAssetManager::Instance();
  assets.AddStar(kStars, true);
  // AddReservesCoin caps the bank at RESERVES_COIN_MAX, so these 5000 leave it at 3000.
  assets.AddReservesCoin(kBankCoins, true);
  StageItemManager& map = *StageItemManager::Instance;
  // The last stage gets no record here, because it becomes the current one below.
  for (int stage = 1; stage < map.LastStage; ++stage) {
    StageSaveData& record = m_GameData->SSD_GetData(stage);
    record.SetBestScore(0, false);
    record.SetBestStarCount(kBestStars, false);
    record.Save();
  }
  for (int booster = 0; booster < kBoosterCount; ++booster) {
    m_GameData->gameAsset.SetItemCover(booster, false);
  }
  m_GameData->gameInfo.currentStage = map.LastStage;
  m_GameData->SaveData();
  // The map is set up again only after the records and the current stage have changed.
  map.Init(true);
  return true;
}

// The sandbox marker is checked first, so the test marker does nothing alone.
bool GameManager::AdTest() {
  if (!SandBoxMode() || !DeveloperMode::HasMarker(DeveloperMode::TestAds)) return false;
  Log::Info("AdTest");
  return true;
}
