#include "game/board/board.h"
#include "game/board/gravity_displayer.h"
#include "game/effects/effect_manager.h"
#include "game/effects/item_effect.h"
#include "game/effects/rainbow_convert_effect.h"
#include "game/effects/twin_line_effect.h"
#include "game/items/blocker_items.h"
#include "game/items/jelly_bear_item.h"
#include "game/items/jelly_mon.h"
#include "game/items/time_bomb_item.h"
#include "game/match/match_manager.h"
#include "game/panels/bottle_cage_panel.h"
#include "game/panels/ice_cream_panel.h"
#include "game/steps/bear_steps.h"
#include "game/steps/magic_color_step.h"
#include "playtest/headless_game.h"
#include "playtest/shot_scenes.h"
#include "sketch/sketch.h"

namespace shot_scenes {

namespace {

// Without a burst, so that nothing flies to the goals.
void Place(Vec2i at, ItemType type, ColorType color) {
  Board& cell = *MatchManager::Instance->GetBoard(at.x, at.y);
  cell.ItemDestroy();
  cell.GenItem(type, color);
}

}  // namespace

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

}  // namespace shot_scenes
