/*
 * Recolours the chameleons on the board together. Step_Play starts and counts one cross-fade for
 * each, and Step_Process hands on to MagicColor when the count is back to zero. The real item
 * takes its new colour at once, while a temporary copy shows the old one fading.
 */
#include "game/steps/chameleon_step.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "game/board/board.h"
#include "game/core/sound_manager.h"
#include "game/items/blocker_items.h"

namespace {

// A chameleon's sprites: its resting looks by colour, then its changing ones.
int ChangingLook(ColorType color) {
  // The changing looks follow the resting ones, so colour index 2 gives sprite MaxColor + 2.
  return ColorIndex(color) + MatchDefine::MaxColor;
}

}  // namespace

void ChameleonStep::Step_Play() {
  if (ChameleonItem::m_Count <= 0) return MatchMgr.SetStep(StepType::MagicColor);
  SoundManager::Instance().PlayEffect("chameleon_changed");
  for (Board* cell : MatchMgr.m_ListBoard) {
    if (!dynamic_cast<ChameleonItem*>(cell->m_item.Get())) continue;
    ++AnimCnt;
    ChameleonAbility(*cell, [this] { --AnimCnt; });
  }
}

void ChameleonStep::Step_Process() {
  if (AnimCnt <= 0) MatchMgr.SetStep(StepType::MagicColor);
}

void ChameleonStep::ChameleonAbility(Board& board, Action Complete) {
  constexpr float kFadeTime = 0.6f;
  constexpr float kSwellTime = 0.3f;
  constexpr float kSwellScale = 1.3f;
  Item& chameleon = *board.m_item;
  // Made before the item is recoloured, because it takes over the old colour.
  Item& copy = board.CreateItem(chameleon.m_ItemType, chameleon.m_Color);
  copy.Object().SetPosition(chameleon.Object().Position());
  copy.Object().SetRotation(chameleon.Object().Rotation());
  copy.SetSprite(ChangingLook(chameleon.m_Color));

  chameleon.SetColorRandomOther();
  chameleon.SetSprite(ChangingLook(chameleon.m_Color));
  SpriteRenderer& fresh = *chameleon.m_SpriteRender;
  SpriteRenderer& old = *copy.m_SpriteRender;
  // The new look starts invisible. Both tints last 0.6 seconds, as long as the copy's swelling and
  // shrinking together.
  fresh.color = m_Change_Color;

  tween::Tint(old, m_Change_Color, kFadeTime);
  tween::Sequence(old.Object())
      .Append(tween::Scale(old.Object(), kSwellScale, kSwellTime))
      .Append(tween::Scale(old.Object(), 1, kSwellTime));
  tween::Tint(fresh, m_Origin_Color, kFadeTime).OnComplete([&board, &chameleon, &copy, Complete] {
    chameleon.SetSprite(ColorIndex(chameleon.m_Color));
    copy.m_SpriteRender->color = m_Origin_Color;
    copy.m_SpriteRender->Object().SetLocalScale(1);
    copy.Destroy();
    // Marked only now, so a chameleon is not offered for matching in its new colour while it is
    // still changing.
    board.IsMatchingCheck = true;
    Complete();
  });
}
