/*
 * Shows a countdown on a piece and warns as it runs low. Init and Copy set the count silently
 * through TimeBombCnt, which later compares each new count with two alarm values to choose between
 * a single pulse and the steady m_TweenScale. The pulses and m_TweenScale both work with scale, so
 * leaving a stage kills or disables its animation and puts the scale back to 1. The piece listens
 * for swaps only while it is enabled.
 */
#include "game/items/time_bomb_item.h"

#include <string>

#include "engine/particles/particle_system.h"
#include "engine/scene/scene_fields.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text_mesh.h"
#include "game/board/board.h"
#include "game/core/sound_manager.h"
#include "game/data/stage.h"
#include "game/effects/effect_manager.h"
#include "game/items/item_manager.h"
#include "game/match/match_manager.h"
#include "game/match/mission_manager.h"
#include "game/ui/widgets/placement_tweens.h"

namespace {

constexpr float kPulseTime = 0.3f;
constexpr float kWarningScale = 1.3f;
constexpr float kLastWarningScale = 1.5f;
// Out and back, twice.
constexpr int kPulseLoops = 2;

}  // namespace

void TimeBombItem::Describe(Fields& field) {
  Item::Describe(field);
  field("m_Text", m_Text);
  field("m_TextColor", m_TextColor);
  field("m_TweenScale", m_TweenScale);
  field("m_Light", m_Light);
}

void TimeBombItem::OnEnable() {
  CountedItem::OnEnable();
  MatchManager::SwitchingApply.Connect(*this, [this] { SwitchingApply(); });
}

void TimeBombItem::OnDisable() {
  CountedItem::OnDisable();
  MatchManager::SwitchingApply.Disconnect(*this);
  // A pulse would go on into the next lending.
  tween::Kill(Object());
  Object().SetLocalScale(1);
}

void TimeBombItem::Init(Board& board, ItemType type, ColorType color) {
  Item::Init(board, type, color);
  m_Text->Object().SetActive(true);
  // Marks the next count as a starting value, which is shown without a pulse or a sound even if it
  // is already low.
  m_Firstset = true;
  TimeBombCnt(MatchManager::Instance->m_CSD->TimeBomb_FirstCount);
  if (m_Light && !m_Light->IsPlaying()) m_Light->Play();
}

void TimeBombItem::Copy(const Item& item) {
  m_Firstset = true;
  TimeBombCnt(static_cast<const TimeBombItem&>(item).m_Value);
}

void TimeBombItem::TimeBombCnt(int count) {
  m_Value = count;
  m_Text->SetText(std::to_string(count));
  // With alarm values of 5 and 3, counts of 5 and 4 pulse and tick once each, and 3 starts the
  // last warning. Once m_TweenScale is on, lower counts change only the text.
  if (count > TimeBombAlarmValue2) {
    if (count <= TimeBombAlarmValue1 && !m_Firstset) {
      Pulse(kWarningScale);
      SoundManager::Instance().PlayEffect("timebomb_ticking");
    }
    if (m_TweenScale->IsEnabled()) {
      m_TweenScale->SetEnabled(false);
      m_TweenScale->Object().SetLocalScale(1);
    }
  } else if (!m_TweenScale->IsEnabled()) {
    if (m_Firstset) {
      m_TweenScale->SetEnabled(true);
    } else {
      // m_TweenScale stays off until the last pulse ends, so another count can get here meanwhile;
      // the earlier sequence is stopped before a new one starts.
      KillWarning();
      m_Seq = tween::Sequence(Object()).Append(Pulse(kLastWarningScale)).OnComplete([this] {
        m_TweenScale->SetEnabled(true);
      });
      SoundManager::Instance().PlayEffect("timebomb_ticking");
    }
  }
  m_Firstset = false;
}

Tween TimeBombItem::Pulse(float scale) const {
  return tween::Scale(Object(), scale, kPulseTime)
      .SetEase(Ease::OutCubic)
      .SetLoops(kPulseLoops, LoopType::Yoyo);
}

void TimeBombItem::KillWarning() {
  if (!m_Seq.IsActive()) return;
  m_Seq.Kill();
  // A killed tween leaves the scale wherever it had got to.
  Object().SetLocalScale(1);
}

void TimeBombItem::Brust(Action Complete) {
  KillWarning();
  Object().SetLocalScale(1);
  EffectManager::Instance->TimeBombEffect(m_Board->GetBoardPos(), ColorIndex(m_Color));
  SoundManager::Instance().PlayEffect("timebomb_destroy");
  StartRoutine(Co_GoOnAtOnce(std::move(Complete)));
}

void TimeBombItem::SetColor(ColorType color) {
  Item::SetColor(color);
  // A colour that is not real leaves the digits as they were.
  if (m_TextColor && IsRealColor(color)) m_Text->color = ItemManager::Instance->GetColor(color);
}

Item* TimeBombItem::CreateShadow() {
  auto* shadow = static_cast<TimeBombItem*>(Item::CreateShadow());
  if (!shadow) return nullptr;
  // The shadow shows no digits, so the count is not seen twice.
  shadow->m_Text->Object().SetActive(false);
  if (shadow->m_Light && shadow->m_Light->IsPlaying()) shadow->m_Light->Stop();
  return shadow;
}

void TimeBombItem::ReportToMissions() {
  MissionManager::Instance->MissionApply(Object(), MissionType::OrderS, MissionKind::TimeBomb);
}
