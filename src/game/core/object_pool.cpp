/*
 * Keeps one list of instances for each template and lends out those that are switched off.
 * GetObject registers an unknown template by itself, finds a free instance or makes one, and
 * switches it on. The Restore methods lead to Park, which switches an instance off and hangs it
 * under the parking object. Lists may hold handles to destroyed instances until the next GetObject
 * for that template clears them out.
 */
#include "game/core/object_pool.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "game/board/board.h"
#include "game/effects/effect_manager.h"
#include "game/ui/hud/ui_three_match.h"

namespace {

bool Exists(const SceneObject* instance) {
  return instance && !instance->IsDestroyed();
}

bool IsKeptWarm(const Template* source) {
  const EffectManager* effects = EffectManager::Instance;
  const UI_ThreeMatch* display = UI_ThreeMatch::Instance;
  return (effects && source == effects->PF_DefaultEffect) ||
         (display && (source == display->PF_MissionItem || source == display->PF_ScoreText));
}

}  // namespace

bool ObjectPool::CreatePool(const Template* objToPool, int initialPoolSize) {
  if (!objToPool || FindPool(*objToPool)) return false;

  // A deque's elements stay in place when one is added at the end, so this reference holds even if
  // a hook registers another template during the loop.
  Pool& pool = objectPools.emplace_back(objToPool);
  for (int i = 0; i < initialPoolSize; ++i) {
    SceneObject& instance = objToPool->InstantiateInactive(Parking());
    instance.SetLocalPosition({});
    instance.SetLocalRotation(0);
    pool.instances.push_back(&instance);
  }
  return true;
}

// A reused instance keeps its local placement from the last lending, while a new one keeps its
// place in the world, so callers must position what they get.
SceneObject& ObjectPool::GetObject(const Template& objToPool, SceneObject& parent) {
  CreatePool(&objToPool, 1);
  auto& instances = FindPool(objToPool)->instances;
  // Destroyed instances go first, so that the search below does not ask them for their state.
  std::erase_if(instances, [](const SceneObject* instance) { return !Exists(instance); });

  // Only the instance's own switch counts. One that is on under a switched-off parent is still
  // lent out.
  const auto free = std::ranges::find(instances, false, &SceneObject::IsActiveSelf);
  SceneObject* instance = free != instances.end() ? free->Get() : nullptr;
  if (instance) {
    instance->SetParent(parent, Keep::LocalPlacement);
  } else {
    instance = &objToPool.InstantiateInactive(TheEngine().GetScene().Top());
    instance->SetLocalPosition({});
    instance->SetLocalRotation(0);
    instance->SetParent(parent, Keep::WorldPlacement);
    instances.push_back(instance);
  }
  // Switched on last, when it already hangs under its new parent.
  instance->SetActive(true);
  return *instance;
}

void ObjectPool::Restore(SceneObject& objToPool) {
  Park(objToPool, Keep::LocalPlacement);
}

void ObjectPool::Restore_Obj(const Template& objToPool) {
  const Pool* pool = FindPool(objToPool);
  if (!pool) return;
  // Walks a copy, because a hook that runs during Park may lend an instance and change the list.
  for (SceneObject* instance : std::vector(pool->instances)) {
    if (Exists(instance)) Park(*instance, Keep::WorldPlacement);
  }
}

void ObjectPool::Restore_All() {
  // Goes by index, since a pool added during the walk would invalidate the deque's iterators.
  for (size_t i = 0; i < objectPools.size(); ++i) {
    for (SceneObject* instance : std::vector(objectPools[i].instances)) {
      const bool isInUse = Exists(instance) && instance->IsActiveSelf();
      if (isInUse && !instance->GetComponent<Board>()) Park(*instance, Keep::WorldPlacement);
    }
  }
}

void ObjectPool::ClearPool() {
  for (const Pool& pool : objectPools) {
    if (IsKeptWarm(pool.source)) continue;
    for (SceneObject* instance : pool.instances) {
      // An instance that is off but hangs elsewhere is spared; only those under the parking object
      // are destroyed.
      if (instance && instance->Parent() == m_parking.Get() && !instance->IsActiveSelf()) {
        instance->Destroy();
      }
    }
  }
}

void ObjectPool::OnStart() {
  TheEngine().memoryUsageChanged.Connect(
      *this, [this](MemoryUsage newUsage) { OnMemoryUsageChanged(newUsage); });
}

void ObjectPool::OnMemoryUsageChanged(MemoryUsage newUsage) {
  if (newUsage == MemoryUsage::Critical) ClearPool();
}

ObjectPool::Pool* ObjectPool::FindPool(const Template& source) {
  const auto pool = std::ranges::find(objectPools, &source, &Pool::source);
  return pool == objectPools.end() ? nullptr : &*pool;
}

// Made on first need, and again if the old one is gone.
SceneObject& ObjectPool::Parking() {
  if (!m_parking) {
    m_parking = &Object().AddChild("Parked");
    m_parking->SetActive(false);
  }
  return *m_parking;
}

// Tweens are killed first, so that none moves the instance once it is parked. Scale and rotation
// are reset after the move, because keeping the world placement may rewrite them. The position is
// left as it is.
void ObjectPool::Park(SceneObject& instance, Keep keep) {
  tween::Kill(instance);
  instance.SetActive(false);
  instance.SetParent(Parking(), keep);
  instance.SetLocalScale(1);
  instance.SetRotation(0);
}
