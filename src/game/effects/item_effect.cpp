/*
 * Plays a chosen subset of four particle systems and returns the object to the pool after a fixed
 * time. `Play` calls `Reset` first to wipe what the last use left behind, then tints and starts
 * the flagged systems and sets the timer.
 */
#include "game/effects/item_effect.h"

#include "engine/scene/scene_fields.h"
#include "game/core/object_pool.h"
#include "game/items/item_manager.h"

namespace {

constexpr float kRestoreTime = 1.5f;
constexpr float kTowardViewer = 1;

}  // namespace

void ItemEffect::Describe(Fields& field) {
  field("Shine", Shine);
  field("Ring", Ring);
  field("Powder", Powder);
  field("Flash", Flash);
}

void ItemEffect::Play(Vec3 pos, int effect, ColorType color, float scale) {
  Reset({pos.x, pos.y, pos.z - kTowardViewer});
  const Color tint = color == ColorType::None || !ItemManager::Instance
                         ? kWhite
                         : ItemManager::Instance->GetColor(color);
  // `Reset` has just put the scale back to 1, so only a different value needs setting.
  if (scale != 1) Object().SetLocalScale(scale);

  const std::pair<ItemEffectType, ParticleSystem*> systems[] = {{ItemEffectType::Shine, Shine},
                                                                {ItemEffectType::Ring, Ring},
                                                                {ItemEffectType::Powder, Powder},
                                                                {ItemEffectType::Flash, Flash}};
  for (const auto& [flag, system] : systems) {
    // An `effect` of 5 is 1 plus 4, so Shine and Powder play and the other two stay stopped.
    if (!system || !(effect & static_cast<int>(flag))) continue;
    // The system keeps its own opacity, so tinting a reused instance again and again changes only
    // its hue.
    system->SetStartColor({tint.r, tint.g, tint.b, system->StartColor().a});
    system->Play();
  }
  CallAfter(kRestoreTime, [this] { Restore(); });
}

void ItemEffect::Reset(Vec3 pos) {
  Object().SetPosition(pos);
  Object().SetLocalScale(1);
  for (ParticleSystem* system : {Shine.Get(), Ring.Get(), Powder.Get(), Flash.Get()}) {
    if (!system) continue;
    system->Stop();
    system->Clear();
  }
}

void ItemEffect::Restore() {
  if (ObjectPool::Instance) ObjectPool::Instance->Restore(Object());
}
