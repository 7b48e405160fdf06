/*
 * Turns bursts and swaps of special pieces into calls on the ability manager, and keeps their
 * glows and sprites in step with their colour and state. A lone burst goes through Brust; a swap
 * is tested by CheckCombine and fired by CombineBrust, which first records the partner in
 * m_Conbinetype. ReportToMissions later reads that field to count the pair, so it has to be set
 * before the ability starts. Complete is either handed to the ability, which then decides when
 * play goes on, or run without waiting for it.
 */
#include "game/items/special_items.h"

#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_fields.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "game/abilities/ability_manager.h"
#include "game/board/board.h"
#include "game/items/item_manager.h"
#include "game/match/match_manager.h"
#include "game/match/mission_manager.h"

namespace {

AbilityManager& Abilities() {
  return *AbilityManager::Instance;
}

bool IsLine(ItemType type) {
  return type == ItemType::Line_X || type == ItemType::Line_Y;
}

// The tint of the colour, at the opacity that the template gave the glow.
void TintParticles(ParticleSystem& light, ColorType color) {
  light.SetStartColor(WithAlpha(ItemManager::Instance->GetColor(color), light.StartColor().a));
}

}  // namespace

// Line, cross and bomb.

void SpecialItem::Describe(Fields& field) {
  Item::Describe(field);
  field("Light", Light);
}

void SpecialItem::SetColor(ColorType color) {
  Item::SetColor(color);
  // Light is checked here once, and TintLight and its overrides use it unchecked, so they must not
  // be called without a glow.
  if (Light) TintLight(color);
}

void SpecialItem::TintLight(ColorType color) {
  constexpr float kShapes = MatchDefine::MaxColor;
  SceneObject& glow = Light->Object();
  if (!glow.IsActiveSelf()) glow.SetActive(true);
  // The glow is stopped before it is changed and then started again, so the new run begins with
  // the new colour and frame.
  if (Light->IsPlaying()) Light->Stop();
  TintParticles(*Light, color);
  // The frame is a fraction of the sheet: with a MaxColor of 6, colour index 3 gives 3 / 6 = 0.5.
  // A colour that is not real has no shape, so the frame stays as it was.
  if (IsRealColor(color)) Light->SetFrame(static_cast<float>(ColorIndex(color)) / kShapes);
  Light->Play();
}

void SpecialItem::ReportToMissions() {
  MissionManager& missions = *MissionManager::Instance;
  // One piece can count twice. A cross that fired with a line reports Cross and then Cross_Line;
  // alone, or with a butterfly, it reports only Cross.
  missions.MissionApply(Object(), MissionType::OrderS, OwnKind());
  const MissionKind pair = PairKind(m_Conbinetype);
  if (pair != MissionKind::None) missions.MissionApply(Object(), MissionType::OrderS, pair);
}

bool LineItem::CheckCombine(ItemType combinetype) const {
  // This range test leans on the order of ItemType. The cross and the bomb keep the same start and
  // move the end up to their own kind, so a new kind placed in between would be accepted without
  // further change.
  return combinetype >= ItemType::Butterfly && combinetype <= ItemType::Line_Y;
}

void LineItem::CombineBrust(ItemType combinetype, Action Complete) {
  m_Conbinetype = combinetype;
  if (combinetype == ItemType::Butterfly) {
    m_ItemType == ItemType::Line_X ? Abilities().Ability_LineXButterfly(Complete)
                                   : Abilities().Ability_LineYButterfly(Complete);
  } else if (IsLine(combinetype)) {
    Abilities().Ability_LineLine(m_Color, std::move(Complete));
  } else {
    // A partner with no ability of its own still has to complete, or the caller would wait for a
    // burst that never started.
    Complete();
  }
}

MissionKind LineItem::PairKind(ItemType partner) const {
  return IsLine(partner) ? MissionKind::Line_Line : MissionKind::None;
}

Item* LineItem::CreateShadow() {
  auto* shadow = static_cast<LineItem*>(Item::CreateShadow());
  // The shadow is a copy of the piece, and its glow would otherwise shine beside the real one.
  if (shadow && shadow->Light && shadow->Light->Object().IsActiveSelf()) {
    shadow->Light->Object().SetActive(false);
  }
  return shadow;
}

void LineXItem::Brust(Action Complete) {
  // The ability is not given Complete, so the end of its sweep is not what lets play go on. The
  // column and cross pieces work the same way.
  Abilities().Ability_LineX(*m_Board, m_Color);
  StartRoutine(Co_GoOnAtOnce(std::move(Complete)));
}

void LineYItem::Brust(Action Complete) {
  Abilities().Ability_LineY(*m_Board, m_Color);
  StartRoutine(Co_GoOnAtOnce(std::move(Complete)));
}

void LineCItem::Brust(Action Complete) {
  Abilities().Ability_Cross(*m_Board, m_Color);
  StartRoutine(Co_GoOnAtOnce(std::move(Complete)));
}

bool LineCItem::CheckCombine(ItemType combinetype) const {
  return combinetype >= ItemType::Butterfly && combinetype <= ItemType::Line_C;
}

void LineCItem::CombineBrust(ItemType combinetype, Action Complete) {
  m_Conbinetype = combinetype;
  if (combinetype == ItemType::Butterfly) {
    Abilities().Ability_CrossButterfly(Complete);
  } else if (IsLine(combinetype) || combinetype == ItemType::Line_C) {
    // Line and cross partners share one ability, though PairKind still counts them as different
    // missions.
    Abilities().Ability_CrossLine(m_Color, std::move(Complete));
  } else {
    Complete();
  }
}

MissionKind LineCItem::PairKind(ItemType partner) const {
  if (IsLine(partner)) return MissionKind::Cross_Line;
  return partner == ItemType::Line_C ? MissionKind::Cross_Cross : MissionKind::None;
}

void BombItem::Brust(Action Complete) {
  // Unlike the lines, the bomb hands Complete to its ability, which decides when the burst is
  // over. The range is 1 here, against kPairRange for two bombs.
  Abilities().Ability_Bomb(*m_Board, *this, 1, /*effect=*/true, std::move(Complete));
}

bool BombItem::CheckCombine(ItemType combinetype) const {
  return combinetype >= ItemType::Butterfly && combinetype <= ItemType::Bomb;
}

void BombItem::CombineBrust(ItemType combinetype, Action Complete) {
  constexpr int kPairRange = 3;
  m_Conbinetype = combinetype;
  switch (combinetype) {
    case ItemType::Butterfly: return Abilities().Ability_BombButterfly(Complete);
    case ItemType::Line_X:
    case ItemType::Line_Y: return Abilities().Ability_BombLine(m_Color, std::move(Complete));
    case ItemType::Line_C: return Abilities().Ability_BombCross(m_Color, std::move(Complete));
    case ItemType::Bomb:
      return Abilities().Ability_BombBomb(*m_Board, kPairRange, std::move(Complete));
    default: Complete();
  }
}

MissionKind BombItem::PairKind(ItemType partner) const {
  if (IsLine(partner)) return MissionKind::Bomb_Line;
  if (partner == ItemType::Line_C) return MissionKind::Bomb_Cross;
  return partner == ItemType::Bomb ? MissionKind::Bomb_Bomb : MissionKind::None;
}

// The fuse's glow takes the new colour as it burns.
void BombItem::TintLight(ColorType color) {
  // There is no stop, restart or frame change as in the base version, since a restart would break
  // off the burning fuse.
  TintParticles(*Light, color);
}

// Butterfly.

void ButterFlyItem::Describe(Fields& field) {
  Item::Describe(field);
  field("List_KindSprite_Top", List_KindSprite_Top);
  field("List_MaskSprite", List_MaskSprite);
  field("FlySpeed", FlySpeed);
  field("ImageAngle", ImageAngle);
  field("Light", Light);
  field("Effect", Effect);
  field("LineSprite", LineSprite);
}

void ButterFlyItem::Init(Board& board, ItemType type, ColorType color) {
  Item::Init(board, type, color);
  // A flight may have left both the root and the sprite below it turned or moved, so each is put
  // back.
  Object().SetLocalRotation(0);
  m_SpriteRender->Object().SetLocalPosition({});
  m_SpriteRender->Object().SetLocalRotation(0);
  LineSpriteDisable();
  Animation_Stop();
}

void ButterFlyItem::SetColor(ColorType color) {
  Item::SetColor(color);
  if (!Light) return;
  if (Light->IsPlaying()) Light->Stop();
  TintParticles(*Light, color);
  Light->Play();
}

void ButterFlyItem::Brust(Action Complete) {
  Abilities().Ability_Butterfly(*m_Board, m_Color, ItemType::None, ColorType::None);
  StartRoutine(Co_GoOnAtOnce(std::move(Complete)));
}

void ButterFlyItem::CombineBrust(ItemType combinetype, Action Complete) {
  m_Conbinetype = combinetype;
  if (combinetype == ItemType::Butterfly) {
    Abilities().Ability_ButterflyButterfly(m_Color, Complete);
  } else {
    Complete();
  }
}

void ButterFlyItem::Animation_Fly() {
  Animation_Stop();
  if (Light) Light->Stop();
  // Without a colour there is no top view to show, and the flight effect stays off as well. A
  // colour beyond the end of the list keeps its present sprite but still gets the effect.
  if (m_Color == ColorType::None) return;
  const int index = ColorIndex(m_Color);
  if (index < std::ssize(List_KindSprite_Top)) m_SpriteRender->sprite = List_KindSprite_Top[index];
  if (Effect) Effect->SetActive(true);
}

void ButterFlyItem::Animation_Stop() {
  if (Effect) Effect->SetActive(false);
}

void ButterFlyItem::SetLineSprite(ItemType itemType) {
  // Line_X gives 0 and picks the first mask. Kinds before it come out negative and kinds past the
  // list are too large; both leave the line sprite unchanged.
  const int index = static_cast<int>(itemType) - static_cast<int>(ItemType::Line_X);
  if (!LineSprite || index < 0 || index >= std::ssize(List_MaskSprite)) return;
  LineSprite->sprite = List_MaskSprite[index];
  LineSprite->Object().SetActive(true);
}

void ButterFlyItem::LineSpriteDisable() {
  if (LineSprite) LineSprite->Object().SetActive(false);
}

Item* ButterFlyItem::CreateShadow() {
  auto* shadow = static_cast<ButterFlyItem*>(Item::CreateShadow());
  if (!shadow) return nullptr;
  if (shadow->Light && shadow->Light->Object().IsActiveSelf()) {
    shadow->Light->Object().SetActive(false);
  }
  const int index = ColorIndex(m_Color);
  // The shadow shows the top view, as the flying piece does. The index is used only once the
  // colour is known to be real.
  if (IsRealColor(m_Color) && index < std::ssize(List_KindSprite_Top)) {
    shadow->m_SpriteRender->sprite = List_KindSprite_Top[index];
  }
  return shadow;
}

// Rainbow.

void RainbowItem::Describe(Fields& field) {
  Item::Describe(field);
  field("m_AuraEffect", m_AuraEffect);
  field("m_spriteAni1", m_spriteAni1);
  field("m_spriteAni2", m_spriteAni2);
  field("m_spriteAni3", m_spriteAni3);
  field("m_Effect", m_Effect);
}

void RainbowItem::OnCreate() {
  Item::OnCreate();
  if (!m_spriteAni1 || !m_spriteAni2 || !m_spriteAni3) {
    throw DataError(Object().Name() + ": a rainbow needs m_spriteAni1 to m_spriteAni3");
  }
}

void RainbowItem::Init(Board& board, ItemType type, ColorType color) {
  Item::Init(board, type, color);
  Object().SetLocalScale(1);
  // CreateShadow turns these layers off on a shadow, so a piece that is placed turns them on
  // again.
  for (const auto& layer : {m_spriteAni1, m_spriteAni2, m_spriteAni3}) {
    layer->Object().SetActive(true);
  }
  StopEffect();
}

void RainbowItem::OnUpdate() {
  // With a tick of 0.02 seconds, the idle speed of 100 turns 2 degrees a tick and the active speed
  // of 1800 turns 36. Without an aura the speed stays at idle, and the third layer keeps turning
  // at that rate.
  const float turn = m_AuraEffectSpeed * Clock::kTickSeconds;
  if (m_AuraEffect) m_AuraEffect->SetLocalRotation(m_AuraEffect->LocalRotation() - turn);
  m_spriteAni3->Object().SetLocalRotation(m_spriteAni3->Object().LocalRotation() + turn);
}

void RainbowItem::PlayEffect() {
  if (m_AuraEffect) m_AuraEffectSpeed = kActiveSpeed;
  if (m_Effect) m_Effect->SetActive(true);
}

void RainbowItem::StopEffect() {
  if (m_AuraEffect) m_AuraEffectSpeed = kIdleSpeed;
  if (m_Effect) m_Effect->SetActive(false);
}

bool RainbowItem::CheckCombine(ItemType combinetype) const {
  using enum ItemType;
  // The range leans on the order of ItemType; the kinds listed below it are accepted by name.
  if (combinetype >= Normal && combinetype <= Rainbow) return true;
  for (const ItemType kind : {JellyBear, TimeBomb, Mystery, Chameleon, JellyMon, Key}) {
    if (combinetype == kind) return true;
  }
  return false;
}

void RainbowItem::CombineBrust(ItemType combinetype, Action Complete) {
  using enum ItemType;
  m_Conbinetype = combinetype;
  AbilityManager& abilities = Abilities();
  Board& cell = *m_Board;
  switch (combinetype) {
    case Butterfly: return abilities.Ability_RainbowButterfly(cell, Complete);
    case Line_X:
    case Line_Y: return abilities.Ability_RainbowLine(cell, Complete);
    case Line_C: return abilities.Ability_RainbowCross(cell, Complete);
    case Bomb: return abilities.Ability_RainbowBomb(cell, Complete);
    case Rainbow: return abilities.Ability_RainbowRainbow(cell, [Complete] { Complete(); });
    default:
      // Accepted partners without a case of their own, such as ordinary pieces and jelly monsters,
      // share this ability. Others just complete.
      if (CheckCombine(combinetype)) return abilities.Ability_RainbowNormal(cell, Complete);
      Complete();
  }
}

// The cell stays busy until the ability is over, and its own completion has run.
void RainbowItem::Brust(Action Complete) {
  m_Board->IsDropAnim = true;
  StartRoutine(Co_Brust(std::move(Complete)));
}

Routine RainbowItem::Co_Brust(Action Complete) {
  // The ability can outlast the piece, so the callback holds a handle and checks both it and its
  // cell after Complete has run.
  const Handle<Item> self = this;
  Abilities().Ability_Rainbow(*m_Board, [self, Complete] {
    Complete();
    if (self && self->m_Board) self->m_Board->IsDropAnim = false;
  });
  co_await NextFrame();
}

void RainbowItem::ReportToMissions() {
  using enum ItemType;
  MissionManager& missions = *MissionManager::Instance;
  missions.MissionApply(Object(), MissionType::OrderS, MissionKind::Rainbow);
  // Partners outside these four kinds leave this at None, so an ordinary partner or a butterfly
  // counts only as a Rainbow.
  MissionKind pair = MissionKind::None;
  if (IsLine(m_Conbinetype)) pair = MissionKind::Rainbow_Line;
  if (m_Conbinetype == Line_C) pair = MissionKind::Rainbow_Cross;
  if (m_Conbinetype == Bomb) pair = MissionKind::Rainbow_Bomb;
  if (m_Conbinetype == Rainbow) pair = MissionKind::Rainbow_Rainbow;
  if (pair != MissionKind::None) missions.MissionApply(Object(), MissionType::OrderS, pair);
}

Item* RainbowItem::CreateShadow() {
  auto* shadow = static_cast<RainbowItem*>(Item::CreateShadow());
  if (!shadow) return nullptr;
  for (const auto& layer : {shadow->m_spriteAni1, shadow->m_spriteAni2, shadow->m_spriteAni3}) {
    layer->Object().SetActive(false);
  }
  return shadow;
}

// Bonus pieces.

void BonusItem::Describe(Fields& field) {
  Item::Describe(field);
  field("m_SpriteRotate", m_SpriteRotate);
}

void BonusItem::Init(Board& board, ItemType type, ColorType color) {
  constexpr float kSpinTime = 0.4f;
  constexpr float kFullTurn = 360;
  Item::Init(board, type, color);
  if (!m_SpriteRotate) return;
  SceneObject& sprite = m_SpriteRender->Object();
  // The spin is a full turn either way, so starting from 0 leaves the sprite upright at the end.
  sprite.SetLocalRotation(0);
  const bool isClockwise = EffectRandom().Range(0, 2) == 1;
  tween::Rotate(sprite, isClockwise ? -kFullTurn : kFullTurn, kSpinTime, Turn::Full)
      .SetEase(Ease::OutCubic);
}

int BonusItem::GetDestoryScore(bool /*combo*/) {
  // The count goes up after it is used: with a DestoryScore of 100 and a count of 3, this gives
  // 300 and leaves 4. Each call raises it, so ask once for each burst.
  return DestoryScore * MatchManager::Instance->BonusComboCnt++;
}

void BonusBombItem::Brust(Action Complete) {
  // The ability receives Complete, so the bonus sequence goes on when the ability says so; the
  // bonus cross does the same.
  Abilities().Ability_BonusBomb(*m_Board, 1, Complete);
}

void BonusCrossItem::Brust(Action Complete) {
  Abilities().Ability_BonusCross(*m_Board, Complete);
}
