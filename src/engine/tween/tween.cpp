/*
 * Carries out what is asked of a Tween handle by passing it on to the running tween, which the
 * engine's runner owns. Settings and control go through Get, which yields null for a tween that is
 * over, and then do nothing. Sequence operations also cast to the sequence kind and hand their
 * step over to it. The functions in namespace tween start tweens in the runner or pass a request
 * straight to it.
 */
#include "engine/tween/tween.h"

#include <cassert>

#include "engine/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/running_sequence.h"
#include "engine/tween/running_value.h"
#include "engine/tween/tween_runner.h"

namespace {

// The caller must know the kind, which is checked only where assertions are compiled in. Null
// passes through, so callers test just the result.
template <class Kind>
Kind* As(RunningTween* tween) {
  assert(!tween || dynamic_cast<Kind*>(tween));
  return static_cast<Kind*>(tween);
}

// A step that is handed to a dead sequence must not play by itself.
RunningSequence* SequenceFor(RunningTween* sequence, Tween step) {
  if (!sequence) step.Kill();
  return As<RunningSequence>(sequence);
}

// The step has no length, and its completion makes the call. It shares the sequence's target and
// so dies with it too. For a dead sequence nothing is started, since a tween left outside it would
// play by itself and make the call.
Tween CallbackStep(const RunningTween* sequence, Action call) {
  if (!sequence) return {};
  const Tween step =
      TheEngine().GetTweens().Start<RunningTween>(sequence->Target(), 0.f, Ease::Linear);
  return step.OnComplete(std::move(call));
}

}  // namespace

TweenTarget::TweenTarget(const SceneObject& object) : m_identity(&object), m_object(&object) {}

// The identity is the component, so tween::Kill on its object leaves the component's tweens
// running, while the handle to the object tells whether the target still lives.
TweenTarget::TweenTarget(const Component& component)
    : m_identity(&component), m_object(&component.Object()) {}

Tween::Tween(RunningTween& tween) : m_tween(&tween) {}

// A killed tween stays in the runner's list until the end of an Advance, so the handle can still
// point to it; hence the second test.
RunningTween* Tween::Get() const {
  RunningTween* tween = m_tween;
  return tween && tween->IsAlive() ? tween : nullptr;
}

Tween Tween::SetEase(Ease ease) const {
  if (auto* tween = Get()) tween->SetEase(ease);
  return *this;
}

Tween Tween::SetEase(const Curve& curve) const {
  if (auto* tween = Get()) tween->SetEase(curve);
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (auto* tween = Get()) tween->SetDelay(seconds);
  return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) const {
  if (auto* tween = Get()) tween->SetLoops(loops, type);
  return *this;
}

Tween Tween::OnUpdate(Action call) const {
  if (auto* tween = Get()) tween->onUpdate = std::move(call);
  return *this;
}

Tween Tween::OnComplete(Action call) const {
  if (auto* tween = Get()) tween->onComplete = std::move(call);
  return *this;
}

void Tween::Pause() const {
  if (auto* tween = Get()) tween->SetDirection(0);
}

void Tween::PlayForward() const {
  if (auto* tween = Get()) tween->SetDirection(1);
}

void Tween::PlayBackwards() const {
  if (auto* tween = Get()) tween->SetDirection(-1);
}

void Tween::Rewind() const {
  if (auto* tween = Get()) tween->Rewind();
}

void Tween::Kill() const {
  if (auto* tween = Get()) tween->Kill();
}

void Tween::Retarget(float to) const {
  if (auto* value = As<RunningValue>(Get())) value->Retarget(to);
}

Tween Tween::Append(Tween step) const {
  if (auto* sequence = SequenceFor(Get(), step)) sequence->Append(step.Get());
  return *this;
}

Tween Tween::AppendInterval(float seconds) const {
  if (auto* sequence = As<RunningSequence>(Get())) sequence->AppendInterval(ToTweenTime(seconds));
  return *this;
}

Tween Tween::AppendCallback(Action call) const {
  return Append(CallbackStep(Get(), std::move(call)));
}

Tween Tween::Join(Tween step) const {
  if (auto* sequence = SequenceFor(Get(), step)) sequence->Join(step.Get());
  return *this;
}

Tween Tween::Insert(float seconds, Tween step) const {
  if (auto* sequence = SequenceFor(Get(), step)) sequence->Insert(ToTweenTime(seconds), step.Get());
  return *this;
}

Tween Tween::InsertCallback(float seconds, Action call) const {
  return Insert(seconds, CallbackStep(Get(), std::move(call)));
}

namespace tween {

Tween Value(TweenTarget target, float from, float to, float seconds,
            std::function<void(float)> show) {
  return TheEngine().GetTweens().Start<RunningValue>(target, from, to, seconds, std::move(show));
}

Tween Sequence(TweenTarget target) {
  return TheEngine().GetTweens().Start<RunningSequence>(target);
}

void Kill(TweenTarget target) {
  TheEngine().GetTweens().Kill(target);
}

void Reserve(int count) {
  TheEngine().GetTweens().Reserve(count);
}

}  // namespace tween
