// A tween of a free number, which can be given a new end value on the way.
#pragma once

#include <cmath>
#include <utility>

#include "engine/tween/running_tween.h"

class RunningValue : public RunningTween {
 public:
  RunningValue(TweenTarget target, float from, float to, float seconds,
               std::function<void(float)> show)
      : RunningTween(target, seconds, Ease::OutQuad),
        m_from(from),
        m_to(to),
        m_value(from),
        m_show(std::move(show)) {}

  void Retarget(float to) {
    m_from = m_value;
    m_to = to;
    StartAfresh();
  }

 private:
  void Show(TweenTime place, Pass) override {
    m_value = std::lerp(m_from, m_to, ProgressAt(place));
    m_show(m_value);
  }

  float m_from;
  float m_to;
  float m_value;
  std::function<void(float)> m_show;
};
