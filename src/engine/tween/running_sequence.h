// A tween that plays other tweens, each from its own start time. A callback is a step without
// length.
#pragma once

#include <vector>

#include "engine/tween/running_tween.h"

class RunningSequence : public RunningTween {
 public:
  explicit RunningSequence(TweenTarget target) : RunningTween(target, 0, Ease::Linear) {}

  // A null step adds nothing.
  void Append(RunningTween* step);
  void Join(RunningTween* step) { Insert(m_lastAppendStart, step); }
  void Insert(TweenTime start, RunningTween* step);
  void AppendInterval(TweenTime length);

  void Kill() override;

 private:
  struct Step {
    TweenTime start;
    Handle<RunningTween> tween;
  };

  void Show(TweenTime place, Pass pass) override;
  TweenTime EasedPlace(TweenTime place) const;
  void ExtendTo(TweenTime end);

  // By start time, then in the order of adding.
  std::vector<Step> m_steps;
  TweenTime m_lastAppendStart = 0;
  TweenTime m_shownPlace = kBeforeStart;
};
