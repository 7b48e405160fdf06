#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace {

// Every shape is written as easing in; Out and InOut mirror it.
using Shape = float (*)(float);

float Out(Shape shape, float t) {
  return 1 - shape(1 - t);
}

float InOut(Shape shape, float t) {
  return t < 0.5f ? shape(2 * t) / 2 : 1 - shape(2 - 2 * t) / 2;
}

float Quad(float t) {
  return t * t;
}

float Cubic(float t) {
  return t * t * t;
}

float Quart(float t) {
  return Quad(Quad(t));
}

float Sine(float t) {
  return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
}

float Circ(float t) {
  return 1 - std::sqrt(1 - t * t);
}

float Back(float t) {
  constexpr float kPull = 1.7f;  // Overshoots by a tenth of the way.
  return t * t * (t + kPull * (t - 1));
}

// A ball's hops played backwards: each takes twice as long as the last, and the fourth stops at its
// top. Time is counted in first hops.
float Bounce(float t) {
  constexpr float kRise = 4;
  constexpr float kTotal = 1 + 2 + 4 + kRise;
  float time = t * kTotal;
  float hop = 1;
  for (; time > hop; hop *= 2) time -= hop;
  return time * (hop - time) / Quad(kRise);
}

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;

  switch (ease) {
    case Ease::Linear: break;
    case Ease::InQuad: return Quad(t);
    case Ease::OutQuad: return Out(Quad, t);
    case Ease::InOutQuad: return InOut(Quad, t);
    case Ease::InCubic: return Cubic(t);
    case Ease::OutCubic: return Out(Cubic, t);
    case Ease::InQuart: return Quart(t);
    case Ease::OutQuart: return Out(Quart, t);
    case Ease::OutSine: return Out(Sine, t);
    case Ease::InOutSine: return InOut(Sine, t);
    case Ease::InCirc: return Circ(t);
    case Ease::OutCirc: return Out(Circ, t);
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return Out(Back, t);
    case Ease::InOutBack: return InOut(Back, t);
    case Ease::InBounce: return Bounce(t);
    case Ease::OutBounce: return Out(Bounce, t);
  }
  return t;
}
