#include "playtest/shots.h"

#include "game/core/game_manager.h"
#include "game/core/player_asset_manager.h"
#include "game/data/game_data.h"
#include "game/data/local_text.h"
#include "game/data/table_data_manager.h"
#include "game/ui/loading.h"
#include "game/ui/map/menu_manager.h"
#include "game/ui/map/stage_item_manager.h"
#include "game/ui/windows/notice_window.h"
#include "game/ui/windows/window_manager.h"
#include "playtest/headless_game.h"

namespace {

using Arrangement = std::function<void(HeadlessGame&)>;

constexpr int kNextStage = 5;

WindowManager& Windows() {
  return *WindowManager::Instance;
}

void MakeProfile(HeadlessGame& game, Language language) {
  constexpr int kBestStars[kNextStage - 1] = {3, 2, 3, 1};
  constexpr int kCoins = 1250;

  game.Launch();
  TableDataManager::Instance().LocalTextSetting(LanguageCode(language));
  GameData& save = *GameManager::Instance->m_GameData;
  for (const int stars : kBestStars) {
    save.SSD_GetData(save.gameInfo.currentStage++).SetBestStarCount(stars, /*save=*/true);
    save.gameAsset.MyStar += stars;
    save.gameAsset.MyReservesGold += stars * PlayerAssetManager::RESERVES_COIN;
  }
  save.gameAsset.MyGold = kCoins;
  save.gameOption.RateRecodeChk = true;
  game.Quit();
}

void SplashScreen(HeadlessGame& game) {
  game.Start();
}

// With its bar half full.
void Title(HeadlessGame& game) {
  game.Start();
  game.StepUntil([] { return static_cast<bool>(GameManager::Instance); });
  game.Step(2);
}

void Map(HeadlessGame& game) {
  game.Launch();
  Windows().CloseAll();
}

void MapMenu(HeadlessGame& game) {
  Map(game);
  game.At("Canvas/Map/Menu").GetComponent<MenuManager>()->moveToOption();
}

// Halfway through the stars of the newest clear.
void MapStarReveal(HeadlessGame& game) {
  Map(game);
  StageItemManager& map = *StageItemManager::Instance;
  map.IsGameEndAction = true;
  map.NowPlayEndStage = kNextStage - 1;
  GameManager::Instance->SetGameState(GAMESTATE::Main);
  GameManager::Instance->SetGameState(GAMESTATE::WorldMap);
}

void Busy(HeadlessGame& game) {
  Map(game);
  Loading::Instance->SetShow(true);
}

void Notice(HeadlessGame& game) {
  constexpr int kStageRefusedText = 3200;
  Map(game);
  Windows()
      .Open<NoticeWindow>(WindowIds::notice_window)
      ->notice_setting(LocalText(kStageRefusedText, kNextStage));
}

void StageStart(HeadlessGame& game) {
  Map(game);
  GameManager::Instance->SetGameState(GAMESTATE::ThreeMatch);
  GameManager::Instance->GameStart(kNextStage);
  game.Step(2);
}

void InPlay(HeadlessGame& game) {
  StageStart(game);
  game.StepUntil([] { return !Windows().IsActive(WindowIds::mission_window); });
}

// For a window that needs no more than opening.
Shot Over(const Arrangement& screen, std::string name, WindowIds window) {
  return {std::move(name), window, [screen, window](HeadlessGame& game) {
            screen(game);
            Windows().Open(window);
          }};
}

}  // namespace

void Shot::SetUp(HeadlessGame& game, Language language) const {
  MakeProfile(game, language);
  arrange(game);
  if (settleSeconds > 0) game.StepSeconds(settleSeconds);
  if (window != WindowIds::none && !Windows().IsActive(window)) {
    throw std::runtime_error("its window is not open");
  }
}

std::vector<Shot> ScreensAndWindows() {
  using enum WindowIds;
  return {
      {"splash", none, SplashScreen, 0.7f},
      {"title", none, Title, 0},
      {"map", none, Map},
      {"map_menu", none, MapMenu},
      {"map_star_reveal", none, MapStarReveal, 0.45f},
      {"busy", none, Busy},
      {"stage", none, InPlay, Shot::kOpeningSeconds},
      Over(Map, "agreement", agreement_window),
      Over(Map, "quit", game_quit_window),
      {"notice", notice_window, Notice},
  };
}
