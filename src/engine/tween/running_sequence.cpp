#include "engine/tween/running_sequence.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

void RunningSequence::Append(RunningTween* step) {
  m_lastAppendStart = m_length;
  Join(step);
}

void RunningSequence::Insert(TweenTime start, RunningTween* step) {
  if (!step) return;
  assert(step != this);
  step->BecomeStep();
  m_steps.insert(std::ranges::upper_bound(m_steps, start, {}, &Step::start), {start, step});
  ExtendTo(start + step->Span());
}

void RunningSequence::AppendInterval(TweenTime length) {
  m_lastAppendStart = m_length;
  ExtendTo(m_length + length);
}

void RunningSequence::ExtendTo(TweenTime end) {
  m_length = std::clamp(end, m_length, kForever);
}

void RunningSequence::Kill() {
  RunningTween::Kill();
  for (const Step& step : m_steps) {
    if (step.tween) step.tween->Kill();
  }
}

// Steps are visited in the direction of play: each begins with what those before it have left, and
// on the way back the earliest has the last word. A callback that rewinds the sequence ends the
// walk.
void RunningSequence::Show(TweenTime place, Pass pass) {
  place = EasedPlace(place);
  const bool isBackwards = place < std::exchange(m_shownPlace, place);
  for (size_t i = 0; i < m_steps.size() && m_shownPlace == place; ++i) {
    const Step step = m_steps[isBackwards ? m_steps.size() - 1 - i : i];
    if (step.tween) step.tween->Seek(place - step.start, isBackwards ? Pass::Wind : pass);
  }
}

TweenTime RunningSequence::EasedPlace(TweenTime place) const {
  if (IsLinear() || place == kBeforeStart) return place;
  return std::llround(Clamp01(ProgressAt(place)) * static_cast<double>(m_length));
}
