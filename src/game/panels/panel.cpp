/*
 * Gives layers their set-up, picture handling, pop and shake. OnCreate finds the picture and notes
 * its rest position; Init then readies the layer for each use, and ResetSprite brings the picture
 * back to that rest. Pops and shakes are both tweens on the picture's object, so killing its
 * tweens stops either. A layer without a SpriteRenderer skips the picture work.
 */
#include "game/panels/panel.h"

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_fields.h"
#include "engine/tween/tween.h"
#include "game/data/stage.h"
#include "game/match/match_manager.h"
#include "game/ui/hud/ui_three_match.h"

void Panel::Describe(Fields& field) {
  field("List_Sprite", List_Sprite);
  field("DestoryScore", DestoryScore);
  field("ItemExist", ItemExist);
  field("ItemDrop", ItemDrop);
  field("ItemMatch", ItemMatch);
  field("ItemSwitch", ItemSwitch);
  field("ItemBrust", ItemBrust);
  field("PanelBrust", PanelBrust);
  field("PanelDestroy", PanelDestroy);
  field("ArountBrust", ArountBrust);
  field("TogetherMission", TogetherMission);
}

void Panel::OnCreate() {
  m_SpriteRender = Object().GetComponentInChildren<SpriteRenderer>();
  if (m_SpriteRender) m_spriteRest = m_SpriteRender->Object().LocalPosition();
}

void Panel::Init(Board& board, const PanelData& data) {
  m_Board = &board;
  m_PanelType = data.paneltype;
  Defence = data.defence;
  Value = data.value;
  // A shake cut off in the last use may not have reached the callback that clears this, and Shake
  // would then refuse to run.
  bShaking = false;
  SetVisible(true);
  // Virtual, so a derived class can choose the picture here. m_Board must be set by now, since an
  // override may read it.
  SetSprite(Defence);
  ResetSprite();
}

// The last lending may have ended in the middle of a pop or a shake.
void Panel::ResetSprite() {
  if (!m_SpriteRender) return;
  SceneObject& picture = m_SpriteRender->Object();
  tween::Kill(picture);
  picture.SetLocalPosition(m_spriteRest);
  picture.SetLocalScale(1);
}

void Panel::PlaySpriteAni(float interval) {
  constexpr float kPopScale = 1.5f;
  constexpr float kPopTime = 0.3f;
  constexpr float kPopLift = 0.2f;
  if (!m_SpriteRender) return;

  ResetSprite();
  SceneObject& picture = m_SpriteRender->Object();
  picture.SetLocalPosition(m_spriteRest - Vec3(0, 0, kPopLift));
  // With an interval of 1 the pop takes 0.3 + 1 + 0.3 = 1.6 seconds; the reset at the end also
  // undoes the lift.
  tween::Sequence(picture)
      .Append(tween::Scale(picture, Vec3(kPopScale, kPopScale, 1), kPopTime).SetEase(Ease::OutBack))
      .AppendInterval(interval)
      .Append(tween::Scale(picture, 1, kPopTime).SetEase(Ease::InBack))
      .OnComplete([this] { ResetSprite(); });
}

void Panel::SetSprite(int def) {
  // Here def counts from 1: 3 shows List_Sprite[2]. With 0, or a number past the list, the old
  // picture stays.
  if (m_SpriteRender && def >= 1 && def <= std::ssize(List_Sprite)) {
    m_SpriteRender->sprite = List_Sprite[def - 1];
  }
}

void Panel::SetVisible(bool visible) {
  if (m_SpriteRender) m_SpriteRender->Object().SetActive(visible);
}

void Panel::Shake(float power, float duration, int count) {
  // Without a picture the test stops before the exchange, so bShaking is not left set with no
  // tween to clear it.
  if (!m_SpriteRender || std::exchange(bShaking, true)) return;

  SceneObject& picture = m_SpriteRender->Object();
  const Tween shakes = tween::Sequence(picture).OnComplete([this] { bShaking = false; });
  for (int i = 0; i < count; ++i) shakes.Append(tween::Shake(picture, power, duration / count));
}

void Panel::OnPointerDown(const PointerEvent&) {
  const MatchManager& match = *MatchManager::Instance;
  if (match.AcceptsTouch() && match.m_TouchState == TouchState::CashItemUse) {
    UI_ThreeMatch::Instance->CashItemUse(*m_Board);
  }
}
