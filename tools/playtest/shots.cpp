#include "playtest/shots.h"

#include "game/board/board.h"
#include "game/core/game_manager.h"
#include "game/core/player_asset_manager.h"
#include "game/data/game_data.h"
#include "game/data/local_text.h"
#include "game/data/stage.h"
#include "game/data/table_data_manager.h"
#include "game/match/match_manager.h"
#include "game/match/mission_manager.h"
#include "game/services/ad_manager.h"
#include "game/ui/hud/ui_three_match.h"
#include "game/ui/loading.h"
#include "game/ui/map/menu_manager.h"
#include "game/ui/map/stage_item_manager.h"
#include "game/ui/windows/game_continue_window.h"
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

// With its goals in, and long before it closes by itself.
void Goals(HeadlessGame& game) {
  StageStart(game);
}

void InPlay(HeadlessGame& game) {
  StageStart(game);
  game.StepUntil([] { return !Windows().IsActive(WindowIds::mission_window); });
}

// A later stage's third fail, when a time bomb ran out, costs coins; on a stage up to 20 every
// offer is free.
Shot ContinueOffer(std::string name, int stage, GameContinueType offer, int failCnt) {
  return {
      std::move(name), WindowIds::game_continue_window, [=](HeadlessGame& game) {
        InPlay(game);
        MatchManager::Instance->m_StageIndex = stage;
        Windows().Open<GameContinueWindow>(WindowIds::game_continue_window)->SetUI(offer, failCnt);
      }};
}

// A first clear of the next stage with two stars, once the stars have landed and the coins flown.
void Result(HeadlessGame& game) {
  InPlay(game);
  MatchManager& match = *MatchManager::Instance;
  match.GameScore = match.m_CSD->scoreStar2;
  Windows().Open(WindowIds::game_result_window);
}

UI_ThreeMatch& Display() {
  return *UI_ThreeMatch::Instance;
}

// Two stars lit, a combo praised, the moves running low, red pieces flying to their goal and
// scores floating up.
void InFullPlay(HeadlessGame& game) {
  constexpr int kLowMoves = 4;
  constexpr int kCombo = 6;
  constexpr int kFlights = 3;
  constexpr int kScore = 60;
  InPlay(game);
  const Stage& stage = *MatchManager::Instance->m_CSD;
  Display().MoveCountSetting(kLowMoves);
  Display().SetComboText(kCombo);
  for (int x = 0; x < kFlights; ++x) {
    const Board& cell = *MatchManager::Instance->GetBoard(x + 3, 4);
    MissionManager::Instance->MissionApply(cell.Object(), MissionType::OrderN, MissionKind::Red);
    MatchManager::Instance->ScoreTextShow(kScore, MatchManager::Instance->GetBoard(x + 3, 6),
                                          static_cast<ColorType>(x + 1));
  }
  Display().ScoreUpdate(static_cast<int>((stage.scoreStar2 + stage.scoreStar3) / 2));
}

// In the middle of the display's show that `show` starts.
Arrangement InPlayWith(std::function<void(UI_ThreeMatch&)> show) {
  return [show](HeadlessGame& game) {
    InPlay(game);
    show(Display());
  };
}

void StageClear(HeadlessGame& game) {
  InPlay(game);
  MatchManager::Instance->StartRoutine(Display().StageClearEvent());
}

// With the hint that a tap skips the rest.
void BonusTime(HeadlessGame& game) {
  InPlay(game);
  Display().SetBonusTime();
  Display().m_MatchPause->SetActive(true);
}

// Online, with every kind of house card loaded.
void AdsLoaded(HeadlessGame& game) {
  game.host.isNetworkReachable = true;
  InPlay(game);
  game.StepUntil([] {
    const AdManager& ads = *AdManager::Instance;
    return ads.IsAdRewardedReady() && ads.IsBannerTopReady() && ads.IsBannerBottomReady();
  });
}

void AdBanner(HeadlessGame& game) {
  AdsLoaded(game);
  AdManager::Instance->Banner_Top_Show();
}

// A second into its countdown.
void AdRewarded(HeadlessGame& game) {
  AdsLoaded(game);
  AdManager::Instance->ShowRewardedVideo("Shop", [] {});
}

// The service's own form, at a first launch.
void ConsentForm(HeadlessGame& game) {
  game.host.isNetworkReachable = true;
  game.host.services.consent.isFormAvailable = true;
  game.Start();
  game.StepUntil([&] { return game.host.services.consent.IsFormShowing(); });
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
      {"mission", mission_window, Goals},
      ContinueOffer("continue", kNextStage, GameContinueType::MovePlus_Item1, 2),
      ContinueOffer("continue_free", 21, GameContinueType::MovePlus, 1),
      ContinueOffer("continue_coins", 21, GameContinueType::Bomb_MovePlus_Item2, 3),
      Over(InPlay, "game_over", game_over_window),
      {"result", game_result_window, Result, 2.2f},
      {"stage_play", none, InFullPlay, 0.35f},
      {"stage_landed", none, InFullPlay, 0.8f},
      {"stage_few_moves", none, InPlayWith(&UI_ThreeMatch::MoveWarning), 0.4f},
      {"stage_more_moves", none, InPlayWith([](UI_ThreeMatch& display) {
         MatchManager::Instance->StartRoutine(display.MovePlusAni(5));
       }),
       0.3f},
      {"stage_shuffle", none, InPlayWith(&UI_ThreeMatch::SetShuffling), 0.4f},
      {"stage_bonus", none, BonusTime, 0.4f},
      {"stage_clear", none, StageClear, 0.8f},
      Over(Map, "agreement", agreement_window),
      Over(Map, "quit", game_quit_window),
      {"notice", notice_window, Notice},
      {"ad_banner", none, AdBanner, 0.2f},
      {"ad_rewarded", none, AdRewarded, 1},
      {"consent_form", none, ConsentForm, 0.2f},
  };
}
