// The ways in which a tween can pace itself. "In" starts slowly and "Out" ends slowly; "Back"
// overshoots at the slow end.
#pragma once

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InQuart,
  OutQuart,
  OutSine,
  InOutSine,
  InCirc,
  OutCirc,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
};

// The part of the way covered when a fraction `t` of the time has passed: exactly 0 at the start
// and exactly 1 at the end.
float Eased(Ease ease, float t);
