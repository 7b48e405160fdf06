#include "engine/tween/running_tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/clock.h"

namespace {

constexpr TweenTime kOneTick = 100;

}  // namespace

TweenTime ToTweenTime(float seconds) {
  constexpr float kLongestSeconds = 24 * 60 * 60;
  seconds = seconds > 0 ? std::min(seconds, kLongestSeconds) : 0;
  return std::min<TweenTime>(std::lround(seconds * Clock::kTicksPerSecond * kOneTick),
                             Clock::TicksFor(seconds) * kOneTick);
}

void RunningTween::SetEase(Ease ease) {
  m_ease = ease;
  m_curve.reset();
}

void RunningTween::SetLoops(int loops, LoopType type) {
  m_loops = loops < 0 ? kEndlessLoops : std::max(loops, 1);
  m_loopType = type;
}

void RunningTween::Advance() {
  // A sequence whose target was freed still has to take its steps along.
  if (!m_target.Object()) Kill();
  if (m_isStep || m_direction == 0) return;
  m_clock = std::max<TweenTime>(m_clock + m_direction * kOneTick, 0);
  if (m_clock == 0) return Rewind();
  Seek(m_clock, Pass::Play);
}

void RunningTween::Rewind() {
  m_direction = 0;
  m_clock = 0;
  Seek(kBeforeStart, Pass::Wind);
}

void RunningTween::StartAfresh() {
  m_clock = 0;
  m_played = kBeforeStart;
}

// Any Show or callback may kill or rewind this tween, which ends the seek.
void RunningTween::Seek(TweenTime time, Pass pass) {
  const TweenTime end = LoopedLength();
  const TweenTime played = std::clamp(time - m_delay, kBeforeStart, end);
  if (played == m_played || !IsAlive()) return;

  const TweenTime before = std::exchange(m_played, played);
  if (played == kBeforeStart) return Show(kBeforeStart, Pass::Wind);

  // Each loop that is left behind plays to its end, so that a sequence misses no callback.
  const int64_t lastLoop = LoopAt(played);
  for (int64_t loop = LoopAt(before); loop < lastLoop && IsStillAt(played); ++loop) {
    if (!RunsBackwards(loop)) Show(m_length, pass);
    if (!RunsBackwards(loop + 1) && IsStillAt(played)) Show(kBeforeStart, Pass::Wind);
  }
  if (IsStillAt(played)) Show(PlaceAt(played, lastLoop), played > before ? pass : Pass::Wind);

  if (pass == Pass::Wind) return;
  if (IsStillAt(played) && onUpdate) onUpdate();
  if (IsStillAt(played) && played == end) Complete();
}

void RunningTween::Complete() {
  if (!m_isStep) Kill();
  if (onComplete) onComplete();
}

TweenTime RunningTween::LoopedLength() const {
  if (m_loops == 1 || m_length == 0) return m_length;
  const bool isEndless = m_loops == kEndlessLoops || m_length > kForever / m_loops;
  return isEndless ? kForever : m_length * m_loops;
}

// The moment between two loops belongs to the earlier one, so that every loop shows its end.
int64_t RunningTween::LoopAt(TweenTime played) const {
  return played <= m_length ? 0 : (played - 1) / m_length;
}

TweenTime RunningTween::PlaceAt(TweenTime played, int64_t loop) const {
  if (m_length == 0) return RunsBackwards(m_loops - 1) ? kBeforeStart : 0;
  const TweenTime intoLoop = played - loop * m_length;
  return RunsBackwards(loop) ? m_length - intoLoop : intoLoop;
}

float RunningTween::ProgressAt(TweenTime place) const {
  if (place == kBeforeStart) return 0;
  const float t = m_length == 0 ? 1 : static_cast<float>(place) / static_cast<float>(m_length);
  return m_curve ? m_curve->Evaluate(t) : Eased(m_ease, t);
}
