// Carries out what special pieces and boosters do to the board.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/data/item_types.h"
#include "game/data/mission_types.h"

class Board;
class Item;

class AbilityManager : public Component {
 public:
  static inline Handle<AbilityManager> Instance;

  void Shake(float /*power*/) {}

  // Line and bomb blasts, and the pair animations, that the abilities below start.
  Routine Co_Ability_LineX(Board& /*board*/, ColorType /*color*/) { co_return; }
  Routine Co_Ability_LineY(Board& /*board*/, ColorType /*color*/) { co_return; }
  Routine Co_Ability_Cross(Board& /*board*/, ColorType /*color*/) { co_return; }
  Routine Co_Ability_Bomb(Board& /*board*/, Item& /*item*/, int /*range*/, bool /*effect*/,
                          Action complete) {
    complete();
    co_return;
  }
  void StartCombineEffect(Item& /*itemA*/, Item& /*itemB*/, float /*size*/, float /*dist*/,
                          int /*effectCount*/) {}
  void EndCombineEffect(Item& /*itemA*/, Item& /*itemB*/, float /*size*/) {}

  // Butterflies, rainbows, the ghost, bonus pieces, the cake and the jelly monster.

  // One butterfly of `color` flies from the cell to a target, and bursts it there with the ability
  // of the `combine` kind that it carries, in `combinecolor`.
  void Ability_Butterfly(Board& bd, ColorType color, ItemType combine, ColorType combinecolor);
  Routine Co_Ability_Butterfly(Board& bd, ColorType color, ItemType combine,
                               ColorType combinecolor);
  void Ability_ButterflyButterfly(ColorType color, Action complete);
  void Ability_LineXButterfly(Action complete);
  void Ability_LineYButterfly(Action complete);
  void Ability_CrossButterfly(Action complete);
  void Ability_BombButterfly(Action complete);
  // Where a butterfly goes: the open missions first. Null when no cell will do.
  Board* GetFlyTargetBoard(bool isJam);
  // Appends the cells that serve a mission of the kind.
  void GetMissionTargetBoards(MissionKind mskind, std::vector<Board*>& list);
  // Appends the quarters of the cake on `cakeA`, its top left cell, that are not used up.
  static void GetRemainCakeBoard(Board& cakeA, std::vector<Board*>& list);
  static bool IsMissionTargetBoard(const Board& board);

  // The colour burst, of a colour drawn from the stage's or of the partner's.
  void Ability_Rainbow(Board& board, Action complete);
  void Ability_RainbowNormal(Board& board, Action complete);
  // The partner's colour turns into specials of its kind, which burst, and then the partner does.
  void Ability_RainbowButterfly(Board& board, Action complete);
  void Ability_RainbowLine(Board& board, Action complete);
  void Ability_RainbowCross(Board& board, Action complete);
  void Ability_RainbowBomb(Board& board, Action complete);
  // The whole board, ring by ring.
  void Ability_RainbowRainbow(Board& board, Action complete);

  // Up to three plain pieces turn into bombs that go off; a special partner follows them.
  void Ability_Ghost(Board& board, Action complete, bool iscombine);
  // A cell with a plain piece that nothing has claimed, from a random start; null when none is.
  static Board* GetGhostTargetBoard();
  // Of the two swapped pieces, the one not on `board`; null when it has gone.
  static Item* SwapPartner(const Board& board);

  void Ability_BonusCross(Board& board, Action complete);
  void Ability_BonusBomb(Board& board, int range, Action complete);
  // `board` is the cake's top left cell. The completion may be empty.
  void Ability_CakePanel(Board& board, Action complete = {});
  void Ability_JellyMon(Board& board, int range, Action complete);

 private:
  void OnCreate() override { Instance = this; }

  Routine Co_Ability_FlyCombine(ItemType partner, Action complete);
  Routine Co_Ability_ButterflyButterfly(Action complete);

  Routine Co_Ability_RainBowColorBrust(Board& board, ColorType color, bool isJam, Action complete);
  Routine RainBowColorBrustEffect(std::vector<Handle<Item>> targetItems, Board* startBoard,
                                  float delay, float time);
  Routine Co_Ability_RainBowChangeItem(Board& board, ItemType type, Action complete);
  Routine RainbowChangeEffectVisit(std::vector<Board*> targetBoards, Board* startBoard,
                                   ItemType type);
  void RainbowChangeEffectArrived(Board& targetBoard, ItemType type);
  void RainbowPartnerAbility(Board& partner);
  static void ReleasePartner(Board& partner);
  Routine Co_Ability_RainbowRainbow(Board& board, Action complete);
  void StartRainBowEffect(Item& item);
  void EndRainBowEffect(Item& item, Action complete);

  Routine Co_Ability_Ghost(Board& board, Action complete, bool iscombine);

  Routine Co_Ability_BonusCross(Board& board, Action complete);
  Routine Co_Ability_BonusBomb(Board& board, Action complete);
  Routine Co_Ability_CakePanel(Board& board, Action complete);
  Routine Co_Ability_JellyMon(Board& board, int range, Action complete);
};
