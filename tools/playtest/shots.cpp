#include "playtest/shots.h"

#include "game/board/board.h"
#include "game/board/gravity_displayer.h"
#include "game/core/game_manager.h"
#include "game/core/player_asset_manager.h"
#include "game/core/time_manager.h"
#include "game/data/game_data.h"
#include "game/data/local_text.h"
#include "game/data/stage.h"
#include "game/data/table_data_manager.h"
#include "game/effects/effect_manager.h"
#include "game/effects/item_effect.h"
#include "game/effects/rainbow_convert_effect.h"
#include "game/effects/twin_line_effect.h"
#include "game/items/blocker_items.h"
#include "game/items/jelly_bear_item.h"
#include "game/items/jelly_mon.h"
#include "game/items/time_bomb_item.h"
#include "game/match/match_manager.h"
#include "game/match/mission_manager.h"
#include "game/panels/bottle_cage_panel.h"
#include "game/panels/ice_cream_panel.h"
#include "game/services/ad_manager.h"
#include "game/steps/bear_steps.h"
#include "game/steps/magic_color_step.h"
#include "game/ui/hud/reward_box.h"
#include "game/ui/hud/ui_three_match.h"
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
#include "sketch/sketch.h"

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

// Without a burst, so that nothing flies to the goals.
void Place(Vec2i at, ItemType type, ColorType color) {
  Board& cell = *MatchManager::Instance->GetBoard(at.x, at.y);
  cell.ItemDestroy();
  cell.GenItem(type, color);
}

// Every special piece in every colour, a row to each kind, and the rainbows beside them.
void Specials(HeadlessGame& game) {
  constexpr ItemType kKinds[] = {ItemType::Line_X, ItemType::Line_Y, ItemType::Line_C,
                                 ItemType::Bomb, ItemType::Butterfly};
  constexpr int kTopRow = 3;
  constexpr int kRainbowColumn = 7;
  InPlay(game);
  for (int row = 0; row < std::ssize(kKinds); ++row) {
    for (int color = 0; color < MatchDefine::MaxColor; ++color) {
      Place({color + 1, row + kTopRow}, kKinds[row], ColorAt(color));
    }
    Place({kRainbowColumn + row % 2, row + kTopRow}, ItemType::Rainbow, ColorType::None);
  }
}

// The pieces that stand in the way or are collected, beside the plain ones.
void Blockers(HeadlessGame& game) {
  constexpr int kTopRow = 3;
  InPlay(game);
  for (int column = 1; column < MatchDefine::MaxX - 1; ++column) {
    Place({column, kTopRow}, column % 2 ? ItemType::Donut : ItemType::Spiral, ColorType::None);
  }
  constexpr int kCounts[MatchDefine::MaxColor] = {15, 9, 5, 4, 3, 1};
  for (int color = 0; color < MatchDefine::MaxColor; ++color) {
    Place({color + 1, kTopRow + 1}, ItemType::TimeBomb, ColorAt(color));
    auto* bomb = static_cast<TimeBombItem*>(
        MatchManager::Instance->GetBoard(color + 1, kTopRow + 1)->m_item.Get());
    bomb->TimeBombCnt(kCounts[color]);
    const auto food = static_cast<ItemType>(static_cast<int>(ItemType::Misson_Food1) + color);
    Place({color + 1, kTopRow + 2}, food, ColorType::None);
    Place({color + 1, kTopRow + 3}, ItemType::Mystery, ColorAt(color));
    Place({color + 1, kTopRow - 1}, ItemType::Chameleon, ColorAt(color));
  }
}

// Jelly monsters of every colour: a full row that sparkles for a tap, a row caught at different
// moments of a bite, and a hungry row.
void Monsters(HeadlessGame& game) {
  constexpr int kFullRow = 3;
  constexpr int kMealRow = 5;
  constexpr int kHungryRow = 7;
  constexpr int kBiteGap = 2;  // Ticks
  InPlay(game);
  const auto monsterAt = [](int x, int y) -> JellyMon& {
    return *static_cast<JellyMon*>(MatchManager::Instance->GetBoard(x, y)->m_item.Get());
  };
  for (int color = 0; color < MatchDefine::MaxColor; ++color) {
    for (const int row : {kFullRow, kMealRow, kHungryRow}) {
      Place({color + 1, row}, ItemType::JellyMon, ColorAt(color));
    }
    JellyMon& full = monsterAt(color + 1, kFullRow);
    while (!full.IsFull()) full.EatCount();
    full.SetFullSprite();
  }
  for (int color = 0; color < MatchDefine::MaxColor; ++color) {
    monsterAt(color + 1, kMealRow).Animation_Play();
    game.Step(kBiteGap);
  }
}

// Half way through a jump to the left, with its shadow below it.
void MonsterJump(HeadlessGame& game) {
  constexpr Vec2i kFrom = {6, 5};
  constexpr Vec2i kTo = {2, 3};
  InPlay(game);
  Place(kFrom, ItemType::JellyMon, ColorType::PURPLE);
  auto& monster =
      *static_cast<JellyMon*>(MatchManager::Instance->GetBoard(kFrom.x, kFrom.y)->m_item.Get());
  while (!monster.IsFull()) monster.EatCount();
  monster.FullCheck();
  game.TapCell(kFrom);
  game.TapCell(kTo);
}

// A bear of every colour at rest over its den, the same wobbling after a jump, and one halfway
// through a climb. The board is idle first: the stage wants no bears, so its next pass would turn
// them plain.
void Bears(HeadlessGame& game) {
  constexpr int kRestRow = 3;
  constexpr int kWobbleRow = 5;
  constexpr Vec2i kClimb = {5, 7};
  InPlay(game);
  game.TryAwaitTurn();
  MatchManager& match = *MatchManager::Instance;
  for (int color = 0; color < MatchDefine::MaxColor; ++color) {
    Place({color + 1, kRestRow}, ItemType::JellyBear, ColorAt(color));
    match.GetBoard(color + 1, kRestRow)->GenSpecialPanel({.paneltype = PanelType::JellyBearStart});
    Place({color + 1, kWobbleRow}, ItemType::JellyBear, ColorAt(color));
    static_cast<JellyBearItem*>(match.GetBoard(color + 1, kWobbleRow)->m_item.Get())->PlayJump();
  }
  Place(kClimb, ItemType::JellyBear, ColorType::GREEN);
  Board& climbing = *match.GetBoard(kClimb.x, kClimb.y);
  BearJumpStep::JellyBearJump(climbing, *climbing.GetDropBoard(), [] {});
}

// Each layer that takes hits, a row to a kind from one hit point up (the tablet covers along the
// bottom), a patch of jam, a cracker of every colour, some rings and two magic-colour cells.
void Layers(HeadlessGame& game) {
  struct Row {
    PanelType type;
    int maxDefence;
    bool isOverPiece;
  };
  constexpr Row kRows[] = {{PanelType::Ice_Cage, 3, true},
                           {PanelType::Lolly_Cage, 3, true},
                           {PanelType::Bread_Block, 5, false},
                           {PanelType::Wafer_floor, 3, true}};
  constexpr int kTopRow = 2;
  constexpr Row kCover = {PanelType::Stele_Hide, 3, true};
  constexpr Vec2i kCoverStart = {3, 8};
  constexpr Vec2i kJam[] = {{6, 2}, {7, 2}, {6, 3}, {7, 3}, {7, 4}, {6, 5}, {7, 5}};
  InPlay(game);
  MatchManager& match = *MatchManager::Instance;
  for (int row = 0; row < std::ssize(kRows); ++row) {
    for (int defence = 1; defence <= kRows[row].maxDefence; ++defence) {
      Board& cell = *match.GetBoard(defence, row + kTopRow);
      if (!kRows[row].isOverPiece) cell.ItemDestroy();
      cell.GenPanel({.paneltype = kRows[row].type, .defence = defence});
    }
  }
  for (int defence = 1; defence <= kCover.maxDefence; ++defence) {
    match.GetBoard(kCoverStart.x + defence - 1, kCoverStart.y)
        ->GenPanel({.paneltype = kCover.type, .defence = defence});
  }
  constexpr Vec2i kMagic[] = {{0, 3}, {8, 3}};
  for (const Vec2i& at : kMagic) {
    match.GetBoard(at.x, at.y)->GenPanel({.paneltype = PanelType::MagicColor});
  }
  for (const Vec2i& at : kJam) match.GetBoard(at.x, at.y)->GenPanel({.paneltype = PanelType::Jam});
  constexpr int kCrackerRow = 6;
  constexpr int kRingRow = 7;
  constexpr int kRings = 4;
  for (int color = 0; color < MatchDefine::MaxColor; ++color) {
    Board& cracker = *match.GetBoard(color + 1, kCrackerRow);
    cracker.ItemDestroy();
    cracker.GenPanel({.paneltype = PanelType::Cracker, .defence = color + 1});
    if (color >= kRings) continue;
    Board& ring = *match.GetBoard(color + 2, kRingRow);
    ring.ItemDestroy();
    ring.GenPanel({.paneltype = PanelType::Ring, .defence = color + 1});
  }
}

// Ice cream of every size beside its pumping source, and keys flying to jars of every size.
void IceCreamAndJars(HeadlessGame& game) {
  constexpr int kIceCreamRow = 2;
  constexpr int kJarRow = 5;
  constexpr Vec2i kKeyAt = {6, 7};
  constexpr int kSourceColumn = 6;
  InPlay(game);
  MatchManager& match = *MatchManager::Instance;
  Board& source = *match.GetBoard(kSourceColumn, kIceCreamRow);
  source.ItemDestroy();
  source.GenPanel({.paneltype = PanelType::IceCream_Creator});
  for (int defence = 1; defence <= 5; ++defence) {
    Board& cell = *match.GetBoard(defence, kIceCreamRow);
    cell.ItemDestroy();
    cell.GenPanel({.paneltype = PanelType::IceCream_Block, .defence = defence});
  }
  for (int defence = 1; defence <= 3; ++defence) {
    match.GetBoard(defence + 1, kJarRow)
        ->GenPanel({.paneltype = PanelType::Bottle_Cage, .defence = defence});
  }
  source.GetPanel<IceCreamCreatorPanel>()->Play();
  auto& key = dynamic_cast<KeyItem&>(
      *match.GetBoard(kKeyAt.x, kKeyAt.y)->GenItem(ItemType::Key, ColorType::PURPLE));
  for (BottleCagePanel* jar : Board::ListBottlePanel) jar->BottleBrust(key);
}

// A belt that leaves the board at the left and comes back in a row higher, halfway through the
// turn after a move.
void BeltTurn(HeadlessGame& game) {
  game.StartStage(SketchStage(R"(
      R       R       Y       B       P       O       R       Y           G
      Y       G       R       P       O       R       Y       G           B
      G       B       P       O       R       Y       G       B           P
      B       P       O       R       Y       G       B       P           O
      R+belt> Y+belt> G+belt> B+belt> P+belt> O+belt> Ytime+belt> R+belt> G+beltv
      P+belt< R+belt< Y+belt< G+belt< B+belt< O+belt< P+belt< Y+belt<     B+belt<
      Y       O       B       R       G       P       Y       O           R)"));
  game.StepUntil(HeadlessGame::IsStageAtRest);
  game.DragCell({2, 0}, {2, 1});
  game.StepUntil([] { return MatchManager::Instance->m_StepType == StepType::ConveyerBelt; });
}

// The layers, with the pieces on the magic-colour cells halfway through their change.
void MagicColorChange(HeadlessGame& game) {
  Layers(game);
  for (Board* cell : Board::ListMagicColorBoard) MagicColorStep::MagicColorAbility(*cell, [] {});
}

// The objects that cover several cells, with two jewels of the tree lit, a tree at each of its hit
// points, a fixed block, every creator along the top, a warp, a bears' den and a food exit.
void WideLayers(HeadlessGame& game) {
  constexpr int kLitJewels = 2;
  game.StartStage(SketchStage(R"(
      makeF   makeS       makeT   makeK          makeFS   makeFT   makeST           makeKF   makeKT
      R       cakeA       cakeB   jewelA         jewelB   tree1    tree2            tree3    Y
      B       cakeC       cakeD   jewelC         jewelD   block    G                P        O
      Y       G+stele2x2  B       R+stele3x2     P        O        G+stele2x1+cover2 B+cover Y
      P       O           G       Y              R        B        O                R        G
      R       B+in1       G       Y              P        O        R                G        B
      G       _           Y       R+den          B        R        Y                B+exit   O
      B       O+out1      R       G              Y        P        B                O        P
      O       Y           P       O              G        Y        P                R        Y
      spawn default columns=)"));
  game.StepUntil(HeadlessGame::IsStageAtRest);
  Board& tree = *MatchManager::Instance->GetBoard(3, 1);
  for (int jewel = 0; jewel < kLitJewels; ++jewel) {
    tree.PanelBrust(nullptr);
    game.StepUntil(HeadlessGame::IsStageAtRest);
  }
  // The drop arrows would hide the layers.
  for (Board* cell : MatchManager::Instance->m_ListBoard) cell->m_GravityDisplayer->Hide();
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

// A bomb and a line piece that have just been swapped: the line leaps forward, the bomb shrinks.
void SpecialPair(HeadlessGame& game) {
  InPlay(game);
  game.TryAwaitTurn();
  MatchManager& match = *MatchManager::Instance;
  const Vec2i line{3, 5};
  const Vec2i bomb{4, 5};
  Place(line, ItemType::Line_X, ColorType::BLUE);
  Place(bomb, ItemType::Bomb, ColorType::RED);
  game.Step();
  game.DragCell(line, bomb);
  game.StepUntil([&match] { return match.isSwitching; });
  game.StepUntil([&match] { return !match.isSwitching; });
}

// Every effect of the board at once, over the cells of a stage in play, in reading order.
Arrangement WithEffects(bool obstacles) {
  return [obstacles](HeadlessGame& game) {
    InPlay(game);
    EffectManager& fx = *EffectManager::Instance;
    MatchManager& match = *MatchManager::Instance;
    int next = 0;
    const auto cell = [&match, &next] {
      constexpr int kColumns = 4;
      constexpr int kSpacing = 2;
      const int index = next++;
      Board* board =
          match.GetBoard(1 + index % kColumns * kSpacing, 1 + index / kColumns * kSpacing);
      return board ? board->GetBoardPos() : Vec3(0);
    };
    if (obstacles) {
      for (const auto play : {&EffectManager::WaferEffect, &EffectManager::BreadEffect,
                              &EffectManager::LollyCageEffect, &EffectManager::IceCageEffect,
                              &EffectManager::IceCreamEffect, &EffectManager::CakeEffect,
                              &EffectManager::CrackerEffect, &EffectManager::BottleEffect,
                              &EffectManager::ChameleonEffect, &EffectManager::S_TreeEffect,
                              &EffectManager::SteleHideEffect, &EffectManager::JellyBearEffect}) {
        (fx.*play)(cell(), 2);
      }
      for (const auto play : {&EffectManager::JamEffect, &EffectManager::JewelTreeEffect,
                              &EffectManager::SpiralEffect, &EffectManager::DonutEffect}) {
        (fx.*play)(cell());
      }
      return;
    }
    for (const ColorType color : {ColorType::RED, ColorType::BLUE}) fx.PieceEffect(cell(), color);
    fx.BombEffect(cell(), ColorType::GREEN, 1);
    fx.BombBigEffect(cell(), {ColorType::ORANGE, ColorType::BLUE});
    for (const auto play :
         {&EffectManager::SmokeEffect, &EffectManager::ItemChangeEffect,
          &EffectManager::BonusItemChangeEffect, &EffectManager::BigBrustEffect,
          &EffectManager::RainbowBrustEffect, &EffectManager::RainbowBigBrustEffect,
          &EffectManager::ItemSpecialEffect}) {
      (fx.*play)(cell());
    }
    fx.TimeBombEffect(cell(), 4);
    if (ItemEffect* burst = fx.GetDefaultEffect()) {
      burst->Play(cell(), ItemEffectType::Ring | ItemEffectType::Shine, ColorType::PURPLE, 1);
    }
    if (TwinLineEffect* line = fx.GetTwinLineEffect())
      line->LineXEffect(cell(), ColorType::YELLOW, 1);
    if (TwinLineEffect* line = fx.GetTwinLineEffect()) line->LineCEffect(cell(), ColorType::RED, 1);
    Board* from = match.GetBoard(2, 2);
    Board* to = match.GetBoard(6, 5);
    if (RainbowConvertEffect* bolt = fx.GetRainbowConvertEffect(); bolt && from && to) {
      bolt->SetInfo(from->Object(), to->Object(), 1, 0.8f, EffectOptions::Play_WorldModule, [] {});
    }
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
    constexpr int kTitleText = 80;
    constexpr int kInfoText = 81;
    isFromBox ? InPlay(game) : Map(game);
    auto& window = *Windows().Open<AdRewardWindow>(WindowIds::ad_reward_window);
    if (isFromBox) {
      window.SetItem(LocalText(kTitleText), LocalText(kInfoText), Gold, None, 4, 0, nullptr);
      window.SetAdItem(Item3, 1);
    } else {
      window.SetItem(LocalText(kTitleText), LocalText(kInfoText), Item1, Item2, 1, 1, nullptr);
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
