// What a Tween refers to: a place on a time line of delay and loops. What is shown at each place is
// up to the kinds that derive from it.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/curve.h"
#include "engine/tween/tween.h"

// Hundredths of a tick. Whole numbers add up without drift, and a sequence's steps can still start
// between two ticks.
using TweenTime = int64_t;

// Never longer than a routine's wait for the same seconds.
TweenTime ToTweenTime(float seconds);

class RunningTween : public Tracked {
 public:
  // Ahead of time 0, at which a tween without length is already complete.
  static constexpr TweenTime kBeforeStart = -1;
  static constexpr TweenTime kForever = TweenTime{1} << 60;

  // Winding shows the same as playing, but calls no callback.
  enum class Pass { Play, Wind };

  RunningTween(TweenTarget target, float seconds, Ease ease)
      : m_length(ToTweenTime(seconds)), m_target(target), m_ease(ease) {}
  virtual ~RunningTween() = default;

  const TweenTarget& Target() const { return m_target; }
  bool IsAlive() const { return !m_isKilled && m_target.Object(); }
  // With the delay and all loops.
  TweenTime Span() const { return m_delay + LoopedLength(); }

  void SetEase(Ease ease);
  void SetEase(const Curve& curve) { m_curve = curve; }
  void SetDelay(float seconds) { m_delay = ToTweenTime(seconds); }
  void SetLoops(int loops, LoopType type);

  // Takes this tick's step, unless it is paused or a sequence's step.
  void Advance();
  // 1 is forwards, -1 backwards and 0 paused.
  void SetDirection(int direction) { m_direction = direction; }
  void Rewind();
  virtual void Kill() { m_isKilled = true; }

  // From now on only Seek moves it, and it stays alive at its end, since its sequence may loop.
  void BecomeStep() { m_isStep = true; }
  // Goes to a time that counts from the start of the delay.
  void Seek(TweenTime time, Pass pass);

 protected:
  // `place` is kBeforeStart, or lies between 0 and m_length.
  virtual void Show(TweenTime /*place*/, Pass) {}
  // The eased part of the way at that place.
  float ProgressAt(TweenTime place) const;
  bool IsLinear() const { return m_ease == Ease::Linear && !m_curve; }
  // Sets the clock back without showing anything.
  void StartAfresh();

  // Of one loop.
  TweenTime m_length;

 private:
  TweenTime LoopedLength() const;
  int64_t LoopAt(TweenTime played) const;
  bool RunsBackwards(int64_t loop) const { return m_loopType == LoopType::Yoyo && loop % 2 == 1; }
  TweenTime PlaceAt(TweenTime played, int64_t loop) const;
  bool IsStillAt(TweenTime played) const { return m_played == played && !m_isKilled; }
  void Complete();

  TweenTarget m_target;
  // The clock counts the delay too; the time played does not.
  TweenTime m_clock = 0;
  TweenTime m_played = kBeforeStart;
  TweenTime m_delay = 0;
  int m_loops = 1;
  int m_direction = 1;
  Ease m_ease;
  LoopType m_loopType = LoopType::Restart;
  bool m_isStep = false;
  bool m_isKilled = false;
  std::optional<Curve> m_curve;

 public:
  // After the state that every tick reads, so that it shares fewer cache lines.
  Action onUpdate;
  Action onComplete;
};
