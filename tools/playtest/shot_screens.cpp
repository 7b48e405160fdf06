#include "game/core/game_manager.h"
#include "game/core/time_manager.h"
#include "game/data/game_data.h"
#include "game/data/local_text.h"
#include "game/data/stage.h"
#include "game/match/match_manager.h"
#include "game/services/ad_manager.h"
#include "game/ui/loading.h"
#include "game/ui/map/menu_manager.h"
#include "game/ui/map/stage_item_manager.h"
#include "game/ui/tutorial/tutorial_manager.h"
#include "game/ui/windows/ad_reward_window.h"
#include "game/ui/windows/game_continue_window.h"
#include "game/ui/windows/game_info_window.h"
#include "game/ui/windows/item_buy_window.h"
#include "game/ui/windows/notice_window.h"
#include "game/ui/windows/one_button_window.h"
#include "game/ui/windows/option_window.h"
#include "game/ui/windows/shop_window.h"
#include "game/ui/windows/window_manager.h"
#include "playtest/headless_game.h"
#include "playtest/shot_scenes.h"

namespace shot_scenes {

WindowManager& Windows() {
  return *WindowManager::Instance;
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

// A special piece won by watching an ad.
void Gift(HeadlessGame& game) {
  constexpr int kGiftTitleText = 18;
  constexpr int kGiftText = 252;
  Map(game);
  Windows()
      .Open<OneButtonWindow>(WindowIds::one_button_window)
      ->SetUI(kGiftTitleText, kGiftText, 1, "Mission_B", nullptr);
}

void FreeCoins(HeadlessGame& game) {
  constexpr int kOfferTitleText = 288;
  constexpr int kOfferText = 289;
  constexpr int kCoins = 200;
  Map(game);
  Windows()
      .Open<TwoButtonWindow>(WindowIds::two_button_window)
      ->SetUIByCoin(kOfferTitleText, kOfferText, kCoins, nullptr);
}

// Without a picture or a count.
void StartOver(HeadlessGame& game) {
  constexpr int kTitleText = 160;
  constexpr int kQuestionText = 161;
  Map(game);
  Windows()
      .Open<TwoButtonWindow>(WindowIds::two_button_window)
      ->SetUI(kTitleText, kQuestionText, -1, "", nullptr, nullptr);
}

// How to play, turned to a page after the first.
Shot HowToPlayPage(int page) {
  return {"how_to_play_" + std::to_string(page + 1), WindowIds::game_info_window,
          [page](HeadlessGame& game) {
            Map(game);
            auto& window = *Windows().Open<GameinfoWindow>(WindowIds::game_info_window);
            for (int turn = 0; turn < page; ++turn) window.NextPage();
          }};
}

namespace {

void StageStart(HeadlessGame& game) {
  Map(game);
  GameManager::Instance->SetGameState(GAMESTATE::ThreeMatch);
  GameManager::Instance->GameStart(kNextStage);
  game.Step(2);
}

}  // namespace

// With its goals in, and long before it closes by itself.
void Goals(HeadlessGame& game) {
  StageStart(game);
}

// The stage's tutorial is skipped.
void InPlay(HeadlessGame& game) {
  StageStart(game);
  game.StepUntil([] { return !Windows().IsActive(WindowIds::mission_window); });
  if (TutorialManager::Instance->isTutorial) TutorialManager::Instance->OnClick_Skip();
}

// Stage `stage`'s tutorial, followed as far as its page `page`.
Arrangement TutorialPage(int stage, int page) {
  return [=](HeadlessGame& game) {
    Map(game);
    GameManager::Instance->SetGameState(GAMESTATE::ThreeMatch);
    GameManager::Instance->GameStart(stage);
    game.StepUntil([] { return TutorialManager::Instance->isDirty; });
    game.FollowTutorial(page);
    game.StepUntil([] { return TutorialManager::Instance->isDirty; });
  };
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

// The games service's own screen, with some of its list done.
Arrangement GamesScreen(bool isAchievements) {
  constexpr int kUnlocked = 7;
  constexpr double kPartly = 40;
  constexpr int64_t kBestScore = 48250;
  return [isAchievements](HeadlessGame& game) {
    Map(game);
    LocalGames& games = game.host.services.games;
    games.SignIn(nullptr);
    game.Step();
    int count = 0;
    for (const auto& [id, title] : games.Catalogue().achievements) {
      games.ReportProgress(id, count++ < kUnlocked ? 100 : kPartly, nullptr);
      if (count > kUnlocked) break;
    }
    games.ReportScore(games.Catalogue().leaderboards.begin()->first, kBestScore, nullptr);
    game.Step();
    isAchievements ? games.ShowAchievements() : games.ShowLeaderboards();
  };
}

namespace {

// Online, with every kind of house card loaded.
void AdsLoaded(HeadlessGame& game) {
  game.host.isNetworkReachable = true;
  InPlay(game);
  game.StepUntil([] {
    const AdManager& ads = *AdManager::Instance;
    // The display shows the top banner as soon as it is ready.
    return ads.IsAdRewardedReady() && ads.Banner_Height() > 0 && ads.IsBannerBottomReady();
  });
}

}  // namespace

void AdBanner(HeadlessGame& game) {
  AdsLoaded(game);
  AdManager::Instance->Banner_Top_Show();
}

// A second into its countdown.
void AdRewarded(HeadlessGame& game) {
  AdsLoaded(game);
  AdManager::Instance->ShowRewardedVideo("Shop", [] {});
}

// The quit window stands on the banner that it shows.
void QuitOverBanner(HeadlessGame& game) {
  game.host.isNetworkReachable = true;
  Map(game);
  game.StepUntil([] { return AdManager::Instance->IsBannerBottomReady(); });
  Windows().Open(WindowIds::game_quit_window);
}

// The service's own form, at a first launch.
void ConsentForm(HeadlessGame& game) {
  game.host.isNetworkReachable = true;
  game.host.services.consent.isFormAvailable = true;
  game.Start();
  game.StepUntil([&] { return game.host.services.consent.IsFormShowing(); });
}

// The options with their credits panel shown.
void Credits(HeadlessGame& game) {
  Map(game);
  Windows().Open<OptionWindow>(WindowIds::option_window)->ShowLicence();
}

// Paused with both sounds switched off.
void QuietPause(HeadlessGame& game) {
  InPlay(game);
  GameOption& option = GameManager::Instance->m_GameData->gameOption;
  option.Effect_Snd = false;
  option.Bg_Snd = false;
  Windows().Open(WindowIds::pause_window);
}

// As the reward box fills it: a few coins, and a booster for watching the ad; or as a star exchange
// does, with two boosters that the ad doubles.
Arrangement RewardWindow(bool isFromBox, bool isOpened) {
  return [=](HeadlessGame& game) {
    using enum AdRewardWindow::ItemType;
    isFromBox ? InPlay(game) : Map(game);
    auto& window = *Windows().Open<AdRewardWindow>(WindowIds::ad_reward_window);
    if (isFromBox) {
      window.SetItem(LocalText(AdRewardWindow::kGiftTitleText),
                     LocalText(AdRewardWindow::kGiftInfoText), Gold, None, 4, 0, nullptr);
      window.SetAdItem(Item3, 1);
    } else {
      window.SetItem(LocalText(AdRewardWindow::kGiftTitleText),
                     LocalText(AdRewardWindow::kGiftInfoText), Item1, Item2, 1, 1, nullptr);
    }
    if (isOpened) window.OnClickOpen();
  };
}

// In a happy hour, just after the free coins were taken.
void ShopSale(HeadlessGame& game) {
  Map(game);
  TimeManager::Instance->SetAdCoinCoolTime();
  auto& shop = *Windows().Open<ShopWindow>(WindowIds::shop_window);
  for (ShopItem* pack : shop.Object().GetComponentsInChildren<ShopItem>()) pack->ItemSettting(true);
}

// Out of bombs in a stage.
void BuyBombs(HeadlessGame& game) {
  InPlay(game);
  Windows().Open<ItemBuyWindow>(WindowIds::item_buy_window)->SetItem(1);
}

}  // namespace shot_scenes
