/*
 * Gives pooled objects back, either by a timer that both components restart in OnEnable or at once
 * through the "Restore" handler.
 */
#include "game/core/restore.h"

#include "engine/animation/animator.h"
#include "engine/io/fields.h"
#include "engine/scene/handlers.h"
#include "game/core/object_pool.h"

void BaseRestore::SetRestoreTime(float time) {
  // Without this, a return still pending from an earlier call could fire first and cut the new
  // time short.
  CancelCalls();
  CallAfter(time, [this] { Restore(); });
}

void BaseRestore::Restore() {
  ObjectPool::Instance->Restore(Object());
}

void BaseRestore::Offer(Handlers& handler) {
  handler("Restore", [this] { Restore(); });
}

void EffectRestore::Describe(Fields& field) {
  field("RestoreTime", RestoreTime);
}

void AnimatorRestore::OnCreate() {
  m_Animator = Object().GetComponentInChildren<Animator>();
  if (!m_Animator) throw DataError(Object().Name() + ": AnimatorRestore needs an Animator");
}

void AnimatorRestore::OnEnable() {
  m_Animator->Restart();
  SetRestoreTime(m_Animator->StateLength());
}
