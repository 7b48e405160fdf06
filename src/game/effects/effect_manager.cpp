/*
 * Turns a request for an effect at a spot into a pooled object that is already playing. Nearly
 * every operation takes the same path: `Lend` fetches an instance of the template and hangs it
 * under the match's game field, then the component's own `Play` places and starts it, and no
 * pointer to it is kept here. `IndexedPlay` wraps both steps for plain particle groups, while the
 * getters stop after lending because their callers supply the rest. A missing template, pool,
 * match manager or field comes back from `Lend` as null, and the request is then dropped silently.
 */
#include "game/effects/effect_manager.h"

#include "engine/scene/scene_fields.h"
#include "game/core/object_pool.h"
#include "game/effects/ghost_effect.h"
#include "game/effects/item_effect.h"
#include "game/effects/particle_manager.h"
#include "game/effects/rainbow_convert_effect.h"
#include "game/effects/sign_effect.h"
#include "game/effects/twin_line_effect.h"
#include "game/items/item.h"
#include "game/items/item_manager.h"
#include "game/match/match_manager.h"

namespace {

// Passed to the pool at start for the default effect, the one template that this class asks the
// pool to prepare ahead of use.
constexpr int kWarmDefaultEffects = 20;
// Particles play in front of the pieces.
constexpr float kInFront = -2;

// White for a piece without a colour.
Color PieceColor(ColorType color) {
  // The pointer is tested as well as the colour, so an effect asked for while there is no item
  // manager still plays, in white.
  const ItemManager* items = ItemManager::Instance;
  return IsRealColor(color) && items ? items->GetColor(color) : kWhite;
}

}  // namespace

// Each string is the name its field is described by, so it has to stay as it is even if the member
// is renamed. A template slot left out here keeps its null default unless other code sets it, and
// its operation then shows nothing.
void EffectManager::Describe(Fields& field) {
  field("PF_DefaultEffect", PF_DefaultEffect);
  field("PF_DefaultPiece", PF_DefaultPiece);
  field("PF_BombEffect", PF_BombEffect);
  field("PF_BombBigEffect", PF_BombBigEffect);
  field("PF_SpiralEffect", PF_SpiralEffect);
  field("PF_DonutEffect", PF_DonutEffect);
  field("PF_TimeBombEffect", PF_TimeBombEffect);
  field("PF_RainbowConvertEffect", PF_RainbowConvertEffect);
  field("PF_GhostEffect", PF_GhostEffect);
  field("PF_SmokeEffect", PF_SmokeEffect);
  field("PF_JellyBearEffect", PF_JellyBearEffect);
  field("PF_WaferEffect", PF_WaferEffect);
  field("PF_BreadEffect", PF_BreadEffect);
  field("PF_LollyCageEffect", PF_LollyCageEffect);
  field("PF_IceCageEffect", PF_IceCageEffect);
  field("PF_IceCreamEffect", PF_IceCreamEffect);
  field("PF_CakeEffect", PF_CakeEffect);
  field("PF_JamEffect", PF_JamEffect);
  field("PF_CrackerEffect", PF_CrackerEffect);
  field("PF_BottleEffect", PF_BottleEffect);
  field("PF_ChameleonEffect", PF_ChameleonEffect);
  field("PF_S_TreeEffect", PF_S_TreeEffect);
  field("PF_JewelTreeEffect", PF_JewelTreeEffect);
  field("PF_SteleHideEffect", PF_SteleHideEffect);
  field("PF_TwinLineEffect", PF_TwinLineEffect);
  field("PF_ItemChangeEffect", PF_ItemChangeEffect);
  field("PF_BonusItemChangeEffect", PF_BonusItemChangeEffect);
  field("PF_ItemCombineEffect", PF_ItemCombineEffect);
  field("PF_SignEffect", PF_SignEffect);
  field("PF_BigBrustEffect", PF_BigBrustEffect);
  field("PF_RainbowBrustEffect", PF_RainbowBrustEffect);
  field("PF_RainbowBigBrustEffect", PF_RainbowBigBrustEffect);
  field("PF_ItemSpecialEffect", PF_ItemSpecialEffect);
  field("Shadow", Shadow);
}

// The match manager may not exist yet at this point. `Lend` repeats the lookup while the handle is
// empty, so the order in which the two start does not matter.
void EffectManager::OnStart() {
  matchMgr = MatchManager::Instance;
  if (ObjectPool::Instance) ObjectPool::Instance->CreatePool(PF_DefaultEffect, kWarmDefaultEffects);
}

// The step that all lending ends in. `T` is the component the caller wants from the instance. The
// template is tested before it is dereferenced, which lets the operations pass their slots on
// unchecked.
template <class T>
T* EffectManager::Lend(const Template* source, SceneObject& parent) {
  if (!source || !ObjectPool::Instance) return nullptr;
  return ObjectPool::Instance->GetObject<T>(*source, parent);
}

// Lends under the game field. The field is read from the match manager on each call and not
// stored, so a field that has been replaced is picked up by the next effect.
template <class T>
T* EffectManager::Lend(const Template* source) {
  if (!matchMgr) matchMgr = MatchManager::Instance;
  SceneObject* field = matchMgr ? matchMgr->m_gameField.Get() : nullptr;
  return field ? Lend<T>(source, *field) : nullptr;
}

// `index` is a group of frames in the sheet, not a single frame: with three frames to a group,
// index 2 starts at frame 6. Effects with one look pass 0. A `pos` at depth 0 ends up at -2, in
// front of the pieces.
void EffectManager::IndexedPlay(const Template* source, Vec3 pos, int index) {
  if (auto* effect = Lend<ParticleManager>(source)) effect->Play(pos, index, kInFront);
}

// The timer that returns the instance is set by `ItemEffect::Play`, so a caller that takes one
// must play it or call `Restore` itself; otherwise it stays out of the pool.
ItemEffect* EffectManager::GetDefaultEffect() {
  return Lend<ItemEffect>(PF_DefaultEffect);
}

TwinLineEffect* EffectManager::GetTwinLineEffect() {
  return Lend<TwinLineEffect>(PF_TwinLineEffect);
}

// Handed out idle: `SetInfo` draws the first bolt and also sets the timer for the return.
RainbowConvertEffect* EffectManager::GetRainbowConvertEffect() {
  return Lend<RainbowConvertEffect>(PF_RainbowConvertEffect);
}

// `SetInfo` has to follow, since it places the instance, starts the hop and sets the timer for the
// return.
GhostEffect* EffectManager::GetGhostEffect() {
  return Lend<GhostEffect>(PF_GhostEffect);
}

// The colour becomes a group index here, so the burst gets its look from the sheet's frames and
// not from a tint.
void EffectManager::PieceEffect(Vec3 pos, ColorType color) {
  IndexedPlay(PF_DefaultPiece, pos, ColorIndex(color));
}

void EffectManager::BombEffect(Vec3 pos) {
  IndexedPlay(PF_BombEffect, pos, 0);
}

// Shares its template with the plain version above but tints and scales the systems instead of
// choosing frames. `ParticleManager::Restore` undoes both, so a plain blast that borrows the same
// instance later is not left coloured or resized.
void EffectManager::BombEffect(Vec3 pos, ColorType color, float size) {
  auto* effect = Lend<ParticleManager>(PF_BombEffect);
  if (!effect) return;
  effect->Play(pos, PieceColor(color), size, kInFront);
}

void EffectManager::BombBigEffect(Vec3 pos) {
  IndexedPlay(PF_BombBigEffect, pos, 0);
}

// One tint per piece, in the order given. Three colours over five systems are dealt out as first,
// second, third, first, second. An empty list leaves the systems in their own colours.
void EffectManager::BombBigEffect(Vec3 pos, const std::vector<ColorType>& colors) {
  auto* effect = Lend<ParticleManager>(PF_BombBigEffect);
  if (!effect) return;
  std::vector<Color> tints;
  for (const ColorType color : colors) tints.push_back(PieceColor(color));
  effect->Play(pos, tints, kInFront);
}

void EffectManager::SpiralEffect(Vec3 pos) {
  IndexedPlay(PF_SpiralEffect, pos, 0);
}
void EffectManager::DonutEffect(Vec3 pos) {
  IndexedPlay(PF_DonutEffect, pos, 0);
}
void EffectManager::TimeBombEffect(Vec3 pos, int index) {
  IndexedPlay(PF_TimeBombEffect, pos, index);
}
void EffectManager::SmokeEffect(Vec3 pos) {
  IndexedPlay(PF_SmokeEffect, pos, 0);
}
void EffectManager::JellyBearEffect(Vec3 pos, int index) {
  IndexedPlay(PF_JellyBearEffect, pos, index);
}
void EffectManager::WaferEffect(Vec3 pos, int index) {
  IndexedPlay(PF_WaferEffect, pos, index);
}
void EffectManager::BreadEffect(Vec3 pos, int index) {
  IndexedPlay(PF_BreadEffect, pos, index);
}

// Here `index` picks one system from the effect's list, and the others stay still. `IndexedPlay`
// would start them all and use the index for frames.
void EffectManager::LollyCageEffect(Vec3 pos, int index) {
  if (auto* effect = Lend<ParticleManager>(PF_LollyCageEffect)) {
    effect->PlayOne(pos, index, kInFront);
  }
}

void EffectManager::IceCageEffect(Vec3 pos, int index) {
  IndexedPlay(PF_IceCageEffect, pos, index);
}
void EffectManager::IceCreamEffect(Vec3 pos, int index) {
  IndexedPlay(PF_IceCreamEffect, pos, index);
}
void EffectManager::CakeEffect(Vec3 pos, int index) {
  IndexedPlay(PF_CakeEffect, pos, index);
}
void EffectManager::JamEffect(Vec3 pos) {
  IndexedPlay(PF_JamEffect, pos, 0);
}
void EffectManager::CrackerEffect(Vec3 pos, int index) {
  IndexedPlay(PF_CrackerEffect, pos, index);
}
void EffectManager::BottleEffect(Vec3 pos, int index) {
  IndexedPlay(PF_BottleEffect, pos, index);
}
void EffectManager::ChameleonEffect(Vec3 pos, int index) {
  IndexedPlay(PF_ChameleonEffect, pos, index);
}
void EffectManager::S_TreeEffect(Vec3 pos, int index) {
  IndexedPlay(PF_S_TreeEffect, pos, index);
}
void EffectManager::JewelTreeEffect(Vec3 pos) {
  IndexedPlay(PF_JewelTreeEffect, pos, 0);
}
void EffectManager::SteleHideEffect(Vec3 pos, int index) {
  IndexedPlay(PF_SteleHideEffect, pos, index);
}
void EffectManager::ItemChangeEffect(Vec3 pos) {
  IndexedPlay(PF_ItemChangeEffect, pos, 0);
}
void EffectManager::BonusItemChangeEffect(Vec3 pos) {
  IndexedPlay(PF_BonusItemChangeEffect, pos, 0);
}

// Does not go through the game field: the instance hangs under the given object, and the depth
// shift of 0 leaves it exactly at `pos`.
void EffectManager::ItemCombineEffect(Vec3 pos, SceneObject& parent) {
  if (auto* effect = Lend<ParticleManager>(PF_ItemCombineEffect, parent)) effect->Play(pos, 0, 0);
}

// The leading `::` is needed because inside this class the plain name finds the method and not the
// effect type.
void EffectManager::SignEffect(SpriteRenderer& spr, float time, float size) {
  if (auto* effect = Lend<::SignEffect>(PF_SignEffect)) effect->Play(spr, time, size);
}

// Passing the piece and not just its renderer lets the effect keep watching it and take over a new
// sprite while it flashes.
void EffectManager::SignEffect(Item& item, float time, float size) {
  if (auto* effect = Lend<::SignEffect>(PF_SignEffect)) effect->Play(item, time, size);
}

void EffectManager::BigBrustEffect(Vec3 pos) {
  IndexedPlay(PF_BigBrustEffect, pos, 0);
}
void EffectManager::RainbowBrustEffect(Vec3 pos) {
  IndexedPlay(PF_RainbowBrustEffect, pos, 0);
}
void EffectManager::RainbowBigBrustEffect(Vec3 pos) {
  IndexedPlay(PF_RainbowBigBrustEffect, pos, 0);
}

// Plays at the depth of `pos` itself, without the shift towards the viewer that `IndexedPlay`
// adds.
void EffectManager::ItemSpecialEffect(Vec3 pos) {
  if (auto* effect = Lend<ParticleManager>(PF_ItemSpecialEffect)) effect->Play(pos, 0, 0);
}
