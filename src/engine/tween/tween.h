// A tween changes something smoothly over time, and a sequence lays tweens out on one time line:
//
//   tween::Fade(*m_glow, 1.f, kFlickerTime).SetLoops(3, LoopType::Yoyo);
//
//   tween::Sequence(Object())
//       .Append(tween::Scale(Object(), 1.5f, kPopTime).SetEase(Ease::OutBack))
//       .Join(tween::Fade(*m_glow, 0.f, kPopTime))
//       .OnComplete([this] { Burst(); });
//
// Either plays by itself. Tweens step once a tick, after the routines and timed calls, so one made
// by then takes its first step in that same tick and is over when a wait of equal length ends. One
// made later (in a tween's callback, a late update or between ticks) starts with the next tick.
//
// A tween reads its start value when it begins: after its delay, or when its sequence reaches it.
// It outlives the deactivation of its target and dies with the target, so its callbacks may hold a
// plain pointer to that, but need a Handle for anything else.
#pragma once

#include "engine/base/action.h"
#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/tween/ease.h"

class Component;
class Curve;
class Renderer;
class RunningTween;
class SceneObject;

// Yoyo plays every second loop backwards.
enum class LoopType { Restart, Yoyo };
constexpr int kEndlessLoops = -1;

// Full turns through the whole difference of the angles, leaving out the whole turns that the
// object has already made: going to 360 degrees twice is two turns.
enum class Turn { Shortest, Full };

// What a tween belongs to. An object and each of its components are different targets.
class TweenTarget {
 public:
  TweenTarget(const SceneObject& object);
  TweenTarget(const Component& component);

  const Tracked* Identity() const { return m_identity; }
  // Null once the target is gone.
  const SceneObject* Object() const { return m_object; }

 private:
  const Tracked* m_identity;
  Handle<const SceneObject> m_object;
};

// Refers to a tween or a sequence. When that is over, or there is none, operations do nothing.
class Tween {
 public:
  Tween() = default;
  explicit Tween(RunningTween& tween);

  // Neither complete nor killed. A paused tween is active.
  bool IsActive() const { return Get() != nullptr; }

  // Settings. Give them before the tween begins or goes into a sequence.

  // The default is OutQuad, and Linear for a sequence or a shake.
  Tween SetEase(Ease ease) const;
  Tween SetEase(const Curve& curve) const;
  // Waited once, before the first loop.
  Tween SetDelay(float seconds) const;
  // How often it plays in all; there and back is two loops.
  Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
  // After every step.
  Tween OnUpdate(Action call) const;
  // After the last step, unless it was killed.
  Tween OnComplete(Action call) const;

  // Control. All of it is safe in any callback.

  void Pause() const;
  void PlayForward() const;
  // It waits at its start when it gets there.
  void PlayBackwards() const;
  // Shows the start value and pauses, with the delay still to come.
  void Rewind() const;
  // Leaves things as they are. A sequence takes its steps with it; a step just falls silent, and
  // its sequence keeps its timing.
  void Kill() const;
  // For a tween::Value only: starts afresh from the present value, towards another.
  void Retarget(float to) const;

  // For a tween::Sequence only, which takes the step over.

  // After all that the sequence holds so far.
  Tween Append(Tween step) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(Action call) const;
  // Starting together with what was appended last.
  Tween Join(Tween step) const;
  // So many seconds from the sequence's start.
  Tween Insert(float seconds, Tween step) const;
  Tween InsertCallback(float seconds, Action call) const;

 private:
  RunningTween* Get() const;

  Handle<RunningTween> m_tween;
};

namespace tween {

// In the world. A move along some axes leaves the others free.
Tween Move(SceneObject& object, Vec3 to, float seconds);
Tween MoveXY(SceneObject& object, Vec2 to, float seconds);
Tween MoveX(SceneObject& object, float to, float seconds);
Tween MoveY(SceneObject& object, float to, float seconds);
// Several of these on one object add up.
Tween MoveBy(SceneObject& object, Vec3 offset, float seconds);
// One hop, which at its middle is `height` above the straight way.
Tween Jump(SceneObject& object, Vec3 to, float height, float seconds);

// Relative to the parent.
Tween LocalMove(SceneObject& object, Vec3 to, float seconds);
Tween LocalMoveX(SceneObject& object, float to, float seconds);
Tween LocalMoveY(SceneObject& object, float to, float seconds);
Tween Scale(SceneObject& object, Vec3 to, float seconds);
Tween Scale(SceneObject& object, float to, float seconds);
Tween Rotate(SceneObject& object, Vec3 angles, float seconds, Turn turn = Turn::Shortest);
// About the depth axis.
Tween Rotate(SceneObject& object, float degrees, float seconds, Turn turn = Turn::Shortest);
// Random swings that start `strength` wide and die away. Its chance is EffectRandom, so play must
// not depend on where a shaken object is.
Tween Shake(SceneObject& object, float strength, float seconds, int swingsPerSecond = 10);

// The target of these two is the renderer, not its object.
Tween Fade(Renderer& renderer, float alpha, float seconds);
Tween Tint(Renderer& renderer, Color color, float seconds);

// Hands the value to `show` at every step.
Tween Value(TweenTarget target, float from, float to, float seconds,
            std::function<void(float)> show);

Tween Sequence(TweenTarget target);

// Kills the target's tweens and sequences, and its steps in other sequences.
void Kill(TweenTarget target);

// Makes room to list so many tweens and sequences at once.
void Reserve(int count);

}  // namespace tween
