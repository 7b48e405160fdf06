#include "game/board/board.h"
#include "game/core/player_asset_manager.h"
#include "game/data/stage.h"
#include "game/match/match_manager.h"
#include "game/match/mission_manager.h"
#include "game/services/ad_manager.h"
#include "game/ui/hud/ui_three_match.h"
#include "playtest/headless_game.h"
#include "playtest/shot_scenes.h"

namespace shot_scenes {

namespace {

UI_ThreeMatch& Display() {
  return *UI_ThreeMatch::Instance;
}

}  // namespace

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

// The goals of obstacles and collectables, four at a time as the slots hold them, from the
// `first` after the colours and the special pieces.
Arrangement ObstacleGoals(int first) {
  constexpr int kSlots = 4;
  constexpr int kCount = 12;
  return [first](HeadlessGame& game) {
    constexpr MissionKind kKinds[] = {
        MissionKind::Donut,     MissionKind::Spiral,         MissionKind::Bread,
        MissionKind::LollyCage, MissionKind::IceCage,        MissionKind::Cracker,
        MissionKind::Bottle,    MissionKind::S_Tree,         MissionKind::TimeBomb,
        MissionKind::Wafer,     MissionKind::StrawberryCake, MissionKind::ChocolatePiece,
        MissionKind::MintCake,  MissionKind::Parfait,        MissionKind::WhiteCake,
        MissionKind::Hamburger, MissionKind::Bear,           MissionKind::IceCream,
        MissionKind::Jam,       MissionKind::Stele};
    InPlay(game);
    std::vector<MissionInfo> goals;
    for (int slot = first; slot < std::min<int>(first + kSlots, std::size(kKinds)); ++slot) {
      goals.push_back({.kind = kKinds[slot], .count = kCount});
    }
    Display().MissionInit(goals);
  };
}

// Unlocked, with three hammers, one bomb and no lightning: a count, a count and a "+".
void WithBoosters(HeadlessGame& game) {
  constexpr int kCounts[] = {3, 1, 0};
  InPlay(game);
  for (int booster = 0; booster < std::ssize(kCounts); ++booster) {
    PlayerAssetManager::Instance().UpdateItem(booster, kCounts[booster]);
    Display().TutorialCashItemInit(booster);
  }
}

// The ad's gift has popped up beside them.
void AdOffer(HeadlessGame& game) {
  game.host.isNetworkReachable = true;
  WithBoosters(game);
  game.StepUntil([] { return AdManager::Instance->IsAdRewardedReady(); });
  Display().SetAdBtn(true);
}

// The bomb is chosen, and the rest of the display is dimmed.
void BoosterChosen(HeadlessGame& game) {
  constexpr float kUnlocked = 2;
  WithBoosters(game);
  game.StepSeconds(kUnlocked);
  game.finger->Tap(*Display().m_cashItem[static_cast<int>(CashItem::Bomb)]);
}

// Caught `seconds` into its scene on a piece in the middle of the board.
Shot BoosterScene(std::string name, CashItem booster, float seconds) {
  return {std::move(name), WindowIds::none,
          [booster](HeadlessGame& game) {
            constexpr Vec2i kCell{4, 4};
            WithBoosters(game);
            PlayerAssetManager::Instance().AddItem(static_cast<int>(booster), 1);
            game.StepSeconds(1);
            game.UseBooster(booster, kCell);
          },
          seconds};
}

void JellyMonsterChosen(HeadlessGame& game) {
  WithBoosters(game);
  Display().JellyMon_Select(true);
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

}  // namespace shot_scenes
