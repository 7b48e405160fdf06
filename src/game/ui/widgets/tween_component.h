// The base of the components that animate their object with no code of its own. One plays from the
// scene's start, pauses while it is disabled, and builds its tween anew when that is over or
// killed.
//
// Settings: "m_duration" and "m_delay" in seconds, "m_animationCurve" (the ease), "m_loop" (-1 is
// endless) and "m_loopType".
#pragma once

#include <optional>

#include "engine/base/curve.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class TweenComponent : public Component {
 public:
  void PlayForward() { ActiveTween().PlayForward(); }
  void PlayBackwards() { ActiveTween().PlayBackwards(); }
  void Pause();
  // Stays there until it is played again.
  virtual void ResetToBeginning();
  // Shows the start value and replaces the tween.
  void SetTween();

  void Describe(Fields& field) override;

 protected:
  explicit TweenComponent(LoopType loopType) : m_loopType(loopType) {}

  // Readies what Show changes, and gives it as the tween's target.
  virtual TweenTarget Prepare() { return Object(); }
  // 0 is the start value and 1 the end value.
  virtual void Show(float progress) = 0;

 private:
  void OnStart() override { PlayForward(); }
  void OnEnable() override;
  void OnDisable() override { Pause(); }
  Tween ActiveTween();

  Curve m_animationCurve = Curve::Linear();
  float m_duration = 0.5f;
  float m_delay = 0;
  int m_loop = kEndlessLoops;
  LoopType m_loopType;

  // Empty until it is first built.
  std::optional<Tween> m_tween;
};
