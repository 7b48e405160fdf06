// Carries out what special pieces, their pairs, bonus pieces and boosters do to the board. It keeps
// no board state of its own: every ability is a routine that bursts cells through Board::Brust at
// set delays, shows its effects, and calls the completion that it was given exactly once.
#pragma once

#include <vector>

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "game/data/directions.h"
#include "game/data/item_types.h"
#include "game/items/item.h"

class Board;
class EffectManager;
class MatchManager;
class TwinLineEffect;

class AbilityManager : public Component {
 public:
  static inline Handle<AbilityManager> Instance;

  // From one cell to the next along a row or a column, along a diagonal, and from ring to ring.
  static constexpr float SerialBrustDelay = 0.06f;
  static constexpr float DiagonalBrustDelay = 0.08485281f;
  static constexpr float RoundBrustDelay = 0.1f;

  // An ability that picks cells to act on later claims them at once, so that bursts, matches, drops
  // and the next ability's search leave them alone, and releases each just before it acts on it or
  // gives it up. A flight's target is also kept from layer hits and falls.
  static void Claim(Board& cell, bool isFlightTarget = false);
  static void Release(Board& cell, bool isFlightTarget = false);

  // The cell that the piece still stands on; null once it has gone.
  static Board* CellOf(const Handle<Item>& piece);

  // Every piece's picture jumps about for six frames, and is put back on the seventh.
  void Shake(float power);
  Routine Co_Shake(float power);

  // Single line pieces. The piece's own cell is its own burst, and is not hit again.
  void Ability_LineX(Board& board, ColorType color);
  void Ability_LineY(Board& board, ColorType color);
  void Ability_Cross(Board& board, ColorType color);
  Routine Co_Ability_LineX(Board* board, ColorType color);
  Routine Co_Ability_LineY(Board* board, ColorType color);
  Routine Co_Ability_Cross(Board* board, ColorType color);

  // Pairs of line pieces, fired at the cell that was dragged onto.
  void Ability_LineLine(ColorType color, Action complete);
  void Ability_CrossLine(ColorType color, Action complete);

  // The bomb and its pairs with a line, a cross and another bomb.
  void Ability_Bomb(Board& board, Item& item, int range, bool effect, Action complete);
  Routine Co_Ability_Bomb(Board* board, Handle<Item> item, int range, bool effect, Action complete);
  void Ability_BombLine(ColorType color, Action complete);
  void Ability_BombCross(ColorType color, Action complete);
  void Ability_BombBomb(Board& board, int range, Action complete);

  // The boosters, on the tapped cell. The caller runs the routine on a component of its own; the
  // completion is not called.
  Routine Hammer(Board& board, Action complete);
  Routine CrossBomb(Board& board, Action complete);
  Routine ColorThunder(Board& board, Action complete);

  // Butterfly, rainbow and bonus abilities. A pair bursts as two plain pieces.
  void Ability_Butterfly(Board& /*bd*/, ColorType /*color*/, ItemType /*combine*/,
                         ColorType /*combinecolor*/) {}
  void Ability_ButterflyButterfly(ColorType /*color*/, const Action& complete) {
    FinishPair(complete);
  }
  void Ability_LineXButterfly(const Action& complete) { FinishPair(complete); }
  void Ability_LineYButterfly(const Action& complete) { FinishPair(complete); }
  void Ability_CrossButterfly(const Action& complete) { FinishPair(complete); }
  void Ability_BombButterfly(const Action& complete) { FinishPair(complete); }
  void Ability_Rainbow(Board& /*board*/, const Action& complete) { complete(); }
  void Ability_RainbowNormal(Board& /*board*/, const Action& complete) { FinishPair(complete); }
  void Ability_RainbowButterfly(Board& /*board*/, const Action& complete) { FinishPair(complete); }
  void Ability_RainbowLine(Board& /*board*/, const Action& complete) { FinishPair(complete); }
  void Ability_RainbowCross(Board& /*board*/, const Action& complete) { FinishPair(complete); }
  void Ability_RainbowBomb(Board& /*board*/, const Action& complete) { FinishPair(complete); }
  void Ability_RainbowRainbow(Board& /*board*/, const Action& complete) { FinishPair(complete); }
  void Ability_BonusCross(Board& /*board*/, const Action& complete) { complete(); }
  void Ability_BonusBomb(Board& /*board*/, int /*range*/, const Action& complete) { complete(); }
  void Ability_Ghost(Board& /*board*/, const Action& complete, bool /*iscombine*/) { complete(); }
  void FinishPair(const Action& complete) {
    complete();
    PartnerBrust(CellOf(Item::Swap_A), CellOf(Item::Swap_B));
  }

 private:
  using TwinLinePlay = void (TwinLineEffect::*)(Vec3, ColorType, float);

  void OnCreate() override { Instance = this; }
  void OnStart() override;

  // Bursts the cells from `board` to the edge, one every `delay`, until a spiral piece or a tree.
  // The wide walk waits only a frame after its first cell when `noWaitOne` is set.
  void Shot_Dir(Board* board, SQR_DIR dir, float delay, bool jam);
  void BigShot_Dir(Board* board, SQR_DIR dir, float delay, bool jam, bool noWaitOne);
  Routine Co_Walk(Board* board, SQR_DIR dir, float delay, bool jam, bool noWaitOne);
  Routine Co_Line(Board* board, ColorType color, TwinLinePlay play, std::vector<SQR_DIR> dirs,
                  float delay);
  void PlayTwinLine(TwinLinePlay play, const Board& board, ColorType color, float size);

  // The swapped pieces leap together, split apart, and meet again.
  void CombineEffect(Item* itemA, Item* itemB, float size);
  void StartCombineEffect(Item* itemA, Item* itemB, float size, float dist, int effectCount);
  void EndCombineEffect(Item* itemA, Item* itemB, float size);
  // The partners of a pair burst as plain pieces; the cell that accepted is bursting already.
  static void PartnerBrust(Board* A, Board* B);

  Routine Co_Ability_LineLine(ColorType color, Action complete);
  Routine Co_Ability_CrossLine(ColorType color, Action complete);
  Routine Co_Ability_BombBand(bool isCross, Action complete);
  Routine Co_Ability_BombBomb(int range, Action complete);
  // Bursts each list of cells a ring's delay after the last, spreading jam when `jam` says so.
  Routine Co_BurstRings(std::vector<std::vector<Board*>> rings, const Board* jam);

  void BoosterStart(Board& board);

  Handle<MatchManager> m_MatchMgr;
  Handle<EffectManager> m_EffectMgr;
};
