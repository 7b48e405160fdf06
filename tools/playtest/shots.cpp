/*
 * Builds the list of shots and brings a headless game to the moment that a shot is taken at. An
 * entry pairs a name with the window that must be open, an arrangement that drives the game there,
 * and in many cases the seconds to let pass afterwards. The scenes are plain functions or closures
 * made by helpers, so nothing runs while the list is being built. Setting up a shot first writes a
 * player profile in one run of the game and quits it, then lets the arrangement start the game
 * again on that profile.
 */
#include "playtest/shots.h"

#include "game/core/game_manager.h"
#include "game/core/player_asset_manager.h"
#include "game/data/game_data.h"
#include "game/data/table_data_manager.h"
#include "game/match/match_manager.h"
#include "game/ui/hud/reward_box.h"
#include "game/ui/hud/ui_three_match.h"
#include "game/ui/windows/window_manager.h"
#include "playtest/headless_game.h"
#include "playtest/shot_scenes.h"

using namespace shot_scenes;

namespace {

// Plays no stage: it launches the game, writes the progress straight into the save data and quits.
// The stars, 3 + 2 + 3 + 1, add 9 to MyStar and nine times RESERVES_COIN to the reserves.
void MakeProfile(HeadlessGame& game, Language language) {
  // Sized from kNextStage, so the two have to change together: a larger kNextStage without new
  // entries here gives the added stages zero stars, and surplus entries do not compile.
  constexpr int kBestStars[kNextStage - 1] = {3, 2, 3, 1};
  constexpr int kCoins = 1250;

  game.Launch();
  TableDataManager::Instance().LocalTextSetting(LanguageCode(language));
  GameData& save = *GameManager::Instance->m_GameData;
  for (const int stars : kBestStars) {
    // The increment yields the old value, so the stars go to the stage that was current, and the
    // next pass fills the one after it.
    save.SSD_GetData(save.gameInfo.currentStage++).SetBestStarCount(stars, /*save=*/true);
    save.gameAsset.MyStar += stars;
    save.gameAsset.MyReservesGold += stars * PlayerAssetManager::RESERVES_COIN;
  }
  save.gameAsset.MyGold = kCoins;
  save.gameOption.RateRecodeChk = true;
  // The arrangements launch or start the game themselves, so this run has to end first.
  game.Quit();
}

// For a window that needs no more than opening.
Shot Over(const Arrangement& screen, std::string name, WindowIds window) {
  // Both captures are copies, because the closure is kept in the shot and runs long after the
  // reference to `screen` has gone.
  return {std::move(name), window, [screen, window](HeadlessGame& game) {
            // The screen has to come first: Map, for one, closes all windows at its end and would
            // take this one with it.
            screen(game);
            Windows().Open(window);
          }};
}

}  // namespace

// The order matters: the profile must exist before the arrangement launches the game, and the time
// passes only once the scene stands. A shot with 0 seconds, such as "title", is caught exactly
// where its arrangement stopped.
void Shot::SetUp(HeadlessGame& game, Language language) const {
  MakeProfile(game, language);
  arrange(game);
  if (settleSeconds > 0) game.StepSeconds(settleSeconds);
  // Checked after settling, so a window that closed by itself in the meantime fails too, as does
  // one that never opened. Shots with `none` are not checked.
  if (window != WindowIds::none && !Windows().IsActive(window)) {
    throw std::runtime_error("its window is not open");
  }
}

// Several entries share one arrangement and differ only in their seconds, to catch one animation
// at different points: InFullPlay at 0.35 and again at 0.8. ObstacleGoals steps by four, from 0 to
// 16, which covers its twenty kinds.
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
         // InPlayWith enters the stage before it calls this, so the match manager is there to run
         // the routine, and the 0.3 seconds of settling carry it partway.
         MatchManager::Instance->StartRoutine(display.MovePlusAni(5));
       }),
       0.3f},
      {"stage_boosters", none, WithBoosters},
      {"stage_boosters_unlocking", none, WithBoosters, 0.42f},
      {"stage_ad_offer", none, AdOffer},
      {"stage_booster_chosen", none, BoosterChosen, 0.5f},
      BoosterScene("stage_hammer", CashItem::Hammer, 0.38f),
      BoosterScene("stage_bomb", CashItem::Bomb, 0.6f),
      BoosterScene("stage_bomb_swells", CashItem::Bomb, 0.9f),
      BoosterScene("stage_lightning", CashItem::Lightning, 0.3f),
      {"stage_jelly_monster_chosen", none, JellyMonsterChosen, 0.5f},
      {"stage_specials", none, Specials, 0.5f},
      {"stage_pair", none, SpecialPair, 0.35f},
      {"stage_blockers", none, Blockers, 0.5f},
      {"stage_bears", none, Bears, 0.2f},
      {"stage_layers", none, Layers, 0.2f},
      {"stage_ice_cream", none, IceCreamAndJars, 0.4f},
      {"stage_belt_turn", none, BeltTurn, 0.3f},
      {"stage_magic_colour", none, MagicColorChange, 0.2f},
      {"stage_wide_layers", none, WideLayers, 0.2f},
      {"stage_goals_1", none, ObstacleGoals(0)},
      {"stage_goals_2", none, ObstacleGoals(4)},
      {"stage_goals_3", none, ObstacleGoals(8)},
      {"stage_goals_4", none, ObstacleGoals(12)},
      {"stage_goals_5", none, ObstacleGoals(16)},
      {"stage_monsters", none, Monsters, 0.05f},
      {"stage_monster_jump", none, MonsterJump, 0.45f},
      {"stage_shuffle", none, InPlayWith(&UI_ThreeMatch::SetShuffling), 0.4f},
      {"stage_bonus", none, BonusTime, 0.4f},
      {"stage_clear", none, StageClear, 0.8f},
      {"effects_start", none, WithEffects(false), 0.1f},
      {"effects_middle", none, WithEffects(false), 0.3f},
      {"obstacle_effects", none, WithEffects(true), 0.15f},
      Over(Map, "agreement", agreement_window),
      Over(Map, "quit", game_quit_window),
      {"notice", notice_window, Notice},
      {"gift", one_button_window, Gift},
      {"free_coins", two_button_window, FreeCoins},
      {"start_over", two_button_window, StartOver},
      Over(Map, "how_to_play", game_info_window),
      HowToPlayPage(1),
      HowToPlayPage(2),
      HowToPlayPage(3),
      HowToPlayPage(4),
      Over(Map, "options", option_window),
      {"options_credits", option_window, Credits},
      Over(Map, "language", language_window),
      Over(InPlay, "pause", pause_window),
      {"pause_quiet", pause_window, QuietPause},
      Over(Map, "consent", consent_window),
      Over(Map, "games_service", game_center_window),
      Over(Map, "rate", rate_window),
      {"games_achievements", none, GamesScreen(true)},
      {"games_leaderboards", none, GamesScreen(false)},
      {"ad_banner", none, AdBanner, 0.2f},
      Over(AdBanner, "pause_ads", pause_window),
      {"ad_rewarded", none, AdRewarded, 1},
      {"quit_over_banner", game_quit_window, QuitOverBanner},
      {"consent_form", none, ConsentForm, 0.2f},
      {"reward_box_gift", ad_reward_window, RewardWindow(true, false)},
      {"reward_box_gift_open", ad_reward_window, RewardWindow(true, true), 1.2f},
      {"star_gift_open", ad_reward_window, RewardWindow(false, true), 1.2f},
      Over(Map, "shop", shop_window),
      {"shop_sale", shop_window, ShopSale},
      {"buy_bombs", item_buy_window, BuyBombs},
      Over(Map, "daily_gift", daily_reward_window),
      {"tutorial_swap", none, TutorialPage(1, 0), 0.6f},
      {"tutorial_goals", none, TutorialPage(1, 1), 0.6f},
      {"tutorial_moves", none, TutorialPage(1, 2), 0.6f},
      {"tutorial_striped", none, TutorialPage(2, 1), 0.6f},
      {"tutorial_rainbow", none, TutorialPage(5, 1), 0.6f},
      {"tutorial_hammer", none, TutorialPage(7, 0), 0.6f},
      {"tutorial_wafer", none, TutorialPage(22, 0), 0.6f},
      {"tutorial_six_colours", none, TutorialPage(25, 0), 0.6f},
      {"tutorial_cross", none, TutorialPage(28, 0), 0.6f},
      {"tutorial_cross_sweet", none, TutorialPage(28, 1), 0.6f},
      {"stage_reward_box", none,
       InPlayWith([](UI_ThreeMatch&) { RewardBox::Instance->PlayRewardBox(false); }), 9},
  };
}
