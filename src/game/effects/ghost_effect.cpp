/*
 * Hops a pooled object to its target and keeps it there until a timer gives it back. The hop and
 * the timer start together, so with a `time` of 0.8 the hop uses 0.5 seconds and the ring shows
 * for the remaining 0.3.
 */
#include "game/effects/ghost_effect.h"

#include "engine/engine.h"
#include "engine/scene/scene_fields.h"
#include "engine/tween/tween.h"
#include "game/core/object_pool.h"
#include "game/items/ghost_item.h"

namespace {

constexpr float kTowardViewer = 1;
constexpr float kHopHeight = 2;
constexpr float kHopTime = 0.5f;

}  // namespace

void GhostEffect::Describe(Fields& field) {
  field("m_circle", m_circle);
}

void GhostEffect::SetInfo(GhostItem& start, SceneObject& end, float /*dis*/, float time) {
  if (m_circle) m_circle->SetActive(false);
  Vec3 launch = start.Object().Position() - Vec3(0, 0, kTowardViewer);
  if (!start.m_startPos.empty()) {
    if (const SceneObject* hand = EffectRandom().Pick(start.m_startPos)) launch = hand->Position();
  }
  Object().SetPosition(launch);
  tween::Jump(Object(), end.Position() - Vec3(0, 0, kTowardViewer), kHopHeight, kHopTime)
      .SetEase(Ease::Linear)
      .OnComplete([this] {
        if (m_circle) m_circle->SetActive(true);
      });
  CallAfter(time, [this] { ReStore(); });
}

void GhostEffect::ReStore() {
  if (m_circle) m_circle->SetActive(false);
  // The hop must be stopped first: with a `time` under 0.5 it is still running, and its completion
  // would light the ring on an object already given back.
  tween::Kill(Object());
  if (ObjectPool::Instance) ObjectPool::Instance->Restore(Object());
}
