/*
 * Lights one jewel for each accepted hit and, at the fourth, turns the jewels into pieces thrown
 * across the board. Brust starts Co_Process, which lights a jewel, waits, runs Co_Release if the
 * count is full and only then calls Complete. IsProcess stays set for that whole time and turns
 * further hits away. Complete gets false on every path, so no hit counts. A release puts JewelCnt
 * back to 0, ready for the next round.
 */
#include "game/panels/jewel_tree_panel.h"

#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_fields.h"
#include "engine/tween/tween.h"
#include "game/board/board.h"
#include "game/core/object_pool.h"
#include "game/core/sound_manager.h"
#include "game/data/stage.h"
#include "game/effects/effect_manager.h"
#include "game/items/item.h"
#include "game/match/match_manager.h"
#include "game/match/mission_manager.h"

namespace {

constexpr float kStepWait = 0.3f;
constexpr float kPopTime = 0.2f;

}  // namespace

void JewelTreePanel::Init(Board& board, const PanelData& data) {
  Panel::Init(board, data);
  IsProcess = false;
  if (m_Effect) m_Effect->SetActive(false);
  Init();
}

// Also run in the middle of a release. Tweens on the jewel's object are killed first, so that a
// pop cut short cannot go on changing it. The scale is left alone, since LightJewel starts it from
// 0 itself.
void JewelTreePanel::Init() {
  JewelCnt = 0;
  for (SpriteRenderer* jewel : m_ListJewel) {
    tween::Kill(jewel->Object());
    jewel->color.a = 1;
    jewel->Object().SetActive(false);
  }
}

void JewelTreePanel::Brust(Board* /*arroundRoot*/, BrustComplete Complete) {
  // The tree is listed in four cells, so hits can arrive while an earlier one is still being
  // worked off; these are refused at once and light nothing. Once the missions are clear no hit is
  // taken.
  if (IsProcess || MissionManager::Instance->CheckMissionClear()) {
    Complete(false, *this);
    return;
  }
  StartRoutine(Co_Process(std::move(Complete)));
}

Routine JewelTreePanel::Co_Process(BrustComplete Complete) {
  IsProcess = true;
  LightJewel();
  // Longer than kPopTime, so the jewel has finished popping up before a release shrinks it.
  co_await Seconds(kStepWait);
  if (JewelCnt == kJewelsToRelease) co_await Co_Release();
  IsProcess = false;
  Complete(false, *this);
}

// The first jewel still out, from a random one on.
void JewelTreePanel::LightJewel() {
  constexpr float kFadeTime = 0.4f;
  const int count = static_cast<int>(m_ListJewel.size());
  // With four jewels and a start of 2 the search runs 2, 3, 0, 1 and stops at the first inactive
  // one.
  const int first = m_RandJewel && count > 0 ? GameRandom().Range(0, count) : 0;
  for (int i = 0; i < count; ++i) {
    SpriteRenderer& jewel = *m_ListJewel[(first + i) % count];
    if (jewel.Object().IsActiveSelf()) continue;
    jewel.Object().SetActive(true);
    jewel.Object().SetLocalScale(0);
    tween::Scale(jewel.Object(), 1, kPopTime).SetEase(Ease::OutBounce);
    jewel.color.a = 0;
    tween::Fade(jewel, 1, kFadeTime);
    EffectManager::Instance->JewelTreeEffect(jewel.Object().Position());
    Shake(0.03f, 0.1f, 1);
    break;
  }
  // Counts even when no inactive jewel was found, so a list shorter than kJewelsToRelease still
  // reaches a release.
  ++JewelCnt;
  SoundManager::Instance().PlayEffect("cre_candy2");
}

// Four pieces grow out of the jewels and jump onto ordinary pieces, which they replace.
Routine JewelTreePanel::Co_Release() {
  constexpr float kGrowTime = 0.2f;
  constexpr float kJumpTime = 0.8f;
  constexpr float kJumpHeight = 2;
  constexpr float kThrownScale = 0.2f;
  constexpr float kFlightScale = 1.5f;
  constexpr float kShadowScale = 0.8f;
  constexpr Vec3 kInFront{0, 0, -1};
  const Stage& stage = *MatchManager::Instance->m_CSD;
  EffectManager& effects = *EffectManager::Instance;
  SoundManager& sound = SoundManager::Instance();

  if (m_Effect) m_Effect->SetActive(true);
  co_await Seconds(kStepWait);
  for (SpriteRenderer* jewel : m_ListJewel) {
    tween::Scale(jewel->Object(), 0, kPopTime).SetEase(Ease::OutBack);
  }
  co_await Seconds(kPopTime);

  std::vector<Item*> thrown;
  for (int k = 0; k < kJewelsToRelease && k < std::ssize(m_ListJewel); ++k) {
    Item& piece = m_Board->CreateItem(stage.JewelTreeItem[k], stage.JewelTreeItemColor[k]);
    piece.Object().SetPosition(m_ListJewel[k]->Object().Position() + kInFront);
    piece.Object().SetLocalScale(kThrownScale);
    tween::Scale(piece.Object(), 1, kGrowTime).SetEase(Ease::InBack);
    effects.ItemChangeEffect(piece.Object().Position());
    thrown.push_back(&piece);
  }
  sound.PlayEffect("tm");
  // The jewels have shrunk to nothing by now; this hides them and clears JewelCnt, so that the
  // next hit starts a new round.
  Init();
  co_await Seconds(kStepWait);

  const Boards targets = MatchManager::Instance->GetNormalItemBoards(kJewelsToRelease);
  sound.PlayEffect("blockchange");
  int landed = 0;
  // With two targets and four thrown pieces, two fly and the other two wait to go back to the pool
  // at the end.
  const int flights = static_cast<int>(std::min(targets.size(), thrown.size()));
  for (int k = 0; k < flights; ++k) {
    Board& target = *targets[k];
    Item& piece = *thrown[k];
    target.IsItemBrusting = target.IsDropAnim = true;
    const Vec3 landing = target.GetBoardPos() + kInFront;
    Item* shadow = piece.CreateShadow();
    if (shadow) {
      const Vec3 at = piece.Object().Position();
      shadow->Object().SetPosition({at.x, at.y, target.GetBoardPos().z - 1 + 0.01f});
      tween::Sequence(shadow->Object())
          .Append(
              tween::Scale(shadow->Object(), kShadowScale, kJumpTime / 2).SetEase(Ease::OutCubic))
          .Append(tween::Scale(shadow->Object(), 1, kJumpTime / 2).SetEase(Ease::InCubic));
      tween::Move(shadow->Object(), landing, kJumpTime).SetEase(Ease::Linear);
    }
    tween::Sequence(piece.Object())
        .Append(tween::Scale(piece.Object(), kFlightScale, kJumpTime / 2).SetEase(Ease::OutCubic))
        .Append(tween::Scale(piece.Object(), 1, kJumpTime / 2).SetEase(Ease::InCubic));
    // The callback holds landed by reference. That works because the routine stays in this scope
    // until every jump has reported; with no flights it does not wait at all.
    tween::Jump(piece.Object(), landing, kJumpHeight, kJumpTime)
        .SetEase(Ease::Linear)
        .OnComplete([&landed, shadow] {
          ++landed;
          if (shadow) ObjectPool::Instance->Restore(shadow->Object());
        });
  }
  while (landed < flights) co_await NextFrame();

  for (int k = 0; k < flights; ++k) {
    Board& target = *targets[k];
    // The thrown piece only carries the type and colour: GenItem makes the cell's new piece from
    // them, and the thrown ones all go back to the pool below, flown or not.
    target.GenItem(thrown[k]->m_ItemType, thrown[k]->m_Color, {.changed = true});
    effects.ItemChangeEffect(target.GetBoardPos());
    target.IsItemBrusting = target.IsDropAnim = false;
    target.IsMatchingCheck = true;
  }
  sound.PlayEffect("tm");
  for (Item* piece : thrown) ObjectPool::Instance->Restore(piece->Object());
  SetSprite(Defence);
  if (m_Effect) m_Effect->SetActive(false);
}

void JewelTreePanel::Describe(Fields& field) {
  Panel::Describe(field);
  field("m_ListJewel", m_ListJewel);
  field("m_Effect", m_Effect);
  field("m_RandJewel", m_RandJewel);
}
