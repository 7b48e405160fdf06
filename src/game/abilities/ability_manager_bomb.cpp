// The bomb: rings around its cell, and its pairs with a line, a cross and another bomb.

#include <array>

#include "game/abilities/ability_manager.h"
#include "game/board/board.h"
#include "game/core/sound_manager.h"
#include "game/effects/effect_manager.h"
#include "game/effects/twin_line_effect.h"
#include "game/items/item.h"
#include "game/items/item_manager.h"
#include "game/match/match_manager.h"

namespace {

// The piece flashes, its fuse burns down, and it blows.
constexpr float kFlashTime = 0.5f;
constexpr float kFuseTime = 0.3f;
constexpr float kCombineTime = 0.4f;
// A band holds the board still this long after its walks have set out.
constexpr float kBandHoldTime = 0.5f;
// The streaks of a pair are this much wider than a line piece's.
constexpr float kBandLineSize = 3;

constexpr float kBombShake = 0.05f;
constexpr float kBigBombShake = 0.1f;

using enum SQR_DIR;
// One walk of a three-wide band: it starts on that neighbour of the centre cell.
struct BandWalk {
  SQR_DIR start;
  SQR_DIR dir;
  bool noWaitOne;
};
using BandWalks = std::array<BandWalk, 12>;

// Three rows and three columns: the side walks start beside the cell and wait only a frame, to keep
// pace with the middle one, which starts a cell further out.
constexpr BandWalks kLineBand{{
    {LEFT, TOP, true},
    {TOP, TOP, false},
    {RIGHT, TOP, true},
    {LEFT, BOTTOM, true},
    {BOTTOM, BOTTOM, false},
    {RIGHT, BOTTOM, true},
    {TOP, RIGHT, true},
    {RIGHT, RIGHT, false},
    {BOTTOM, RIGHT, true},
    {TOP, LEFT, true},
    {LEFT, LEFT, false},
    {BOTTOM, LEFT, true},
}};

// Each diagonal ray, with the two beside it.
constexpr BandWalks kCrossBand{{
    {TOP, TOPLEFT, true},
    {LEFT, TOPLEFT, true},
    {TOPLEFT, TOPLEFT, false},
    {BOTTOM, BOTTOMRIGHT, true},
    {RIGHT, BOTTOMRIGHT, true},
    {BOTTOMRIGHT, BOTTOMRIGHT, false},
    {TOP, TOPRIGHT, true},
    {RIGHT, TOPRIGHT, true},
    {TOPRIGHT, TOPRIGHT, false},
    {BOTTOM, BOTTOMLEFT, true},
    {LEFT, BOTTOMLEFT, true},
    {BOTTOMLEFT, BOTTOMLEFT, false},
}};

ColorType ColorOf(const Item* piece) {
  return piece ? piece->m_Color : ColorType::None;
}

void Flash(EffectManager& effects, const Item* piece) {
  if (piece) effects.SignEffect(*piece->m_SpriteRender, kFlashTime, 1);
}

// The rings around the cell, and at the end the cells one step beyond them straight out.
std::vector<Boards> BombRings(const Board& board, int range) {
  std::vector<Boards> rings;
  for (int r = 1; r <= range; ++r) rings.push_back(board.GetBoardAround(r, true));
  Boards tips;
  for (const SQR_DIR side : {TOP, BOTTOM, LEFT, RIGHT}) {
    Board* cell = board.Neighbor(side);
    for (int step = 1; cell && step <= range; ++step) cell = cell->Neighbor(side);
    if (cell) tips.push_back(cell);
  }
  if (!tips.empty()) rings.push_back(tips);
  return rings;
}

}  // namespace

void AbilityManager::Ability_Bomb(Board& board, Item& item, int range, bool effect,
                                  Action complete) {
  StartRoutine(Co_Ability_Bomb(&board, &item, range, effect, std::move(complete)));
}

Routine AbilityManager::Co_Ability_Bomb(Board* board, Handle<Item> item, int range, bool effect,
                                        Action complete) {
  const ColorType color = ColorOf(item.Get());
  const Vec3 position = board->GetBoardPos();
  if (effect) {
    Flash(*m_EffectMgr, item.Get());
    co_await Seconds(kFuseTime);
    m_EffectMgr->BombEffect(position, color, 1);
    co_await Seconds(kFuseTime);
    m_EffectMgr->PieceEffect(position, color);
  } else {
    m_EffectMgr->BombEffect(position, color, 1);
  }

  Shake(kBombShake);
  SoundManager::Instance().PlayEffect("bomb");
  if (complete) complete();
  // Named first: an owning temporary must not live inside a co_await.
  Routine rings = Co_BurstRings(BombRings(*board, range), board);
  co_await std::move(rings);
}

void AbilityManager::Ability_BombLine(ColorType /*color*/, Action complete) {
  StartRoutine(Co_Ability_BombBand(/*isCross=*/false, std::move(complete)));
}

void AbilityManager::Ability_BombCross(ColorType /*color*/, Action complete) {
  StartRoutine(Co_Ability_BombBand(/*isCross=*/true, std::move(complete)));
}

// The bomb lends the line or cross piece its width: three lanes along each way of it.
Routine AbilityManager::Co_Ability_BombBand(bool isCross, Action complete) {
  m_MatchMgr->SpecialEffect = true;
  Board* A = CellOf(Item::Swap_A);
  Board* B = CellOf(Item::Swap_B);
  const bool isBombDragged = A && A->Holds(ItemType::Bomb);
  const Handle<Item> line = isBombDragged ? Item::Swap_B : Item::Swap_A;
  const Handle<Item> bomb = isBombDragged ? Item::Swap_A : Item::Swap_B;
  CombineEffect(line.Get(), bomb.Get(), 1);
  co_await Seconds(kCombineTime);

  Flash(*m_EffectMgr, CellOf(line) ? line.Get() : nullptr);
  co_await Seconds(kFuseTime);

  Shake(kBombShake);
  SoundManager::Instance().PlayEffect("crossbomb");
  if (B && B->m_item) {
    const Board* lineCell = B->Holds(ItemType::Bomb) ? A : B;
    const ColorType color =
        lineCell && lineCell->m_item ? lineCell->m_item->m_Color : ColorType::None;
    if (isCross) {
      PlayTwinLine(&TwinLineEffect::LineCEffect, *B, color, kBandLineSize);
    } else {
      PlayTwinLine(&TwinLineEffect::LineXEffect, *B, color, kBandLineSize);
      PlayTwinLine(&TwinLineEffect::LineYEffect, *B, color, kBandLineSize);
    }
  }
  PartnerBrust(A, B);
  complete();

  if (B) {
    const float delay = isCross ? DiagonalBrustDelay : SerialBrustDelay;
    for (const BandWalk& walk : isCross ? kCrossBand : kLineBand) {
      BigShot_Dir(B->Neighbor(walk.start), walk.dir, delay, B->IsJamBoard, walk.noWaitOne);
    }
  }
  co_await Seconds(kBandHoldTime);
  m_MatchMgr->SpecialEffect = false;
  co_await NextFrame();
}

void AbilityManager::Ability_BombBomb(Board& /*board*/, int range, Action complete) {
  StartRoutine(Co_Ability_BombBomb(range, std::move(complete)));
}

// A big blast around the cell that was dragged onto.
Routine AbilityManager::Co_Ability_BombBomb(int range, Action complete) {
  Board* A = CellOf(Item::Swap_A);
  Board* B = CellOf(Item::Swap_B);
  const Handle<Item> dragged = Item::Swap_A;
  CombineEffect(Item::Swap_A.Get(), Item::Swap_B.Get(), 1);
  co_await Seconds(kFuseTime);

  Flash(*m_EffectMgr, CellOf(dragged) ? dragged.Get() : nullptr);
  co_await Seconds(kFuseTime);

  const auto pieceOf = [](const Board* cell) { return cell ? cell->m_item.Get() : nullptr; };
  if (B) m_EffectMgr->BombBigEffect(B->GetBoardPos(), {ColorOf(pieceOf(A)), ColorOf(pieceOf(B))});
  co_await Seconds(kFuseTime);

  Shake(kBigBombShake);
  SoundManager::Instance().PlayEffect("bomb");
  PartnerBrust(A, B);
  complete();
  if (!B) co_return;

  std::vector<Boards> rings;
  for (int r = 1; r <= range; ++r) rings.push_back(B->GetBoardAround(r, true));
  Routine blast = Co_BurstRings(std::move(rings), B);
  co_await std::move(blast);
}
