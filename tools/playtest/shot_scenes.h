// The scenes that the shots are taken of, by topic: the screens and windows (shot_screens.cpp),
// a stage's display (shot_display.cpp) and the board (shot_board.cpp).
#pragma once

#include <functional>
#include <string>

#include "game/match/match_types.h"
#include "playtest/shots.h"

class HeadlessGame;
class UI_ThreeMatch;
class WindowManager;
enum class CashItem;

namespace shot_scenes {

using Arrangement = std::function<void(HeadlessGame&)>;

// The stage after those that the profile has cleared.
constexpr int kNextStage = 5;

// The screens and windows, and the way into a stage.
WindowManager& Windows();
void SplashScreen(HeadlessGame& game);
void Title(HeadlessGame& game);
void Map(HeadlessGame& game);
void MapMenu(HeadlessGame& game);
void MapStarReveal(HeadlessGame& game);
void Busy(HeadlessGame& game);
void Notice(HeadlessGame& game);
void Gift(HeadlessGame& game);
void FreeCoins(HeadlessGame& game);
void StartOver(HeadlessGame& game);
Shot HowToPlayPage(int page);
void Goals(HeadlessGame& game);
void InPlay(HeadlessGame& game);
Arrangement TutorialPage(int stage, int page);
Shot ContinueOffer(std::string name, int stage, GameContinueType offer, int failCnt);
void Result(HeadlessGame& game);
Arrangement GamesScreen(bool isAchievements);
void AdBanner(HeadlessGame& game);
void AdRewarded(HeadlessGame& game);
void QuitOverBanner(HeadlessGame& game);
void ConsentForm(HeadlessGame& game);
void Credits(HeadlessGame& game);
void QuietPause(HeadlessGame& game);
Arrangement RewardWindow(bool isFromBox, bool isOpened);
void ShopSale(HeadlessGame& game);
void BuyBombs(HeadlessGame& game);

// A stage's display.
void InFullPlay(HeadlessGame& game);
Arrangement InPlayWith(std::function<void(UI_ThreeMatch&)> show);
Arrangement ObstacleGoals(int first);
void WithBoosters(HeadlessGame& game);
void AdOffer(HeadlessGame& game);
void BoosterChosen(HeadlessGame& game);
Shot BoosterScene(std::string name, CashItem booster, float seconds);
void JellyMonsterChosen(HeadlessGame& game);
void StageClear(HeadlessGame& game);
void BonusTime(HeadlessGame& game);

// The board.
void Specials(HeadlessGame& game);
void Blockers(HeadlessGame& game);
void Monsters(HeadlessGame& game);
void MonsterJump(HeadlessGame& game);
void Bears(HeadlessGame& game);
void Layers(HeadlessGame& game);
void IceCreamAndJars(HeadlessGame& game);
void BeltTurn(HeadlessGame& game);
void MagicColorChange(HeadlessGame& game);
void WideLayers(HeadlessGame& game);
void SpecialPair(HeadlessGame& game);
Arrangement WithEffects(bool obstacles);

}  // namespace shot_scenes
