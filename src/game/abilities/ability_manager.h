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
#include "game/data/mission_types.h"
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

  // A walk, or a bomb's rings, cross empty cells and holes without making them busy, so the board
  // may look at rest while one is still on its way; it must not settle then.
  static bool IsWalking() { return m_walksUnderway > 0; }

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
  // How far in front of the board the next raised piece comes, each a little nearer than the one
  // before so that no two share a depth. The caller lowers the count when its piece is done.
  static float NextRaiseDepth();

  void Ability_BonusCross(Board& board, Action complete);
  void Ability_BonusBomb(Board& board, int range, Action complete);
  // `board` is the cake's top left cell. The completion may be empty.
  void Ability_CakePanel(Board& board, Action complete = {});
  void Ability_JellyMon(Board& board, int range, Action complete);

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
  static inline int m_walksUnderway = 0;
  // Counts a walk while it lives, also when its routine is dropped, as at a stage start.
  struct Underway {
    Underway() { ++m_walksUnderway; }
    ~Underway() { --m_walksUnderway; }
    Underway(const Underway&) = delete;
    Underway& operator=(const Underway&) = delete;
  };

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

  Routine Co_Ability_FlyCombine(ItemType partner, Action complete);
  Routine Co_Ability_ButterflyButterfly(Action complete);

  Routine Co_Ability_RainBowColorBrust(Board& board, ColorType color, bool isJam, Action complete);
  Routine RainBowColorBrustEffect(std::vector<LentItem> targetItems, Board* startBoard, float delay,
                                  float time);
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

  Handle<MatchManager> m_MatchMgr;
  Handle<EffectManager> m_EffectMgr;
};
