// The tweens of an object's placement and of a renderer's colour.
#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_runner.h"

namespace {

// `Begin` reads the start values, and returns the function that shows a given progress. Neither
// runs once the target is gone, so both may refer to it.
template <class Begin>
class Motion : public RunningTween {
 public:
  Motion(TweenTarget target, float seconds, Begin begin)
      : RunningTween(target, seconds, Ease::OutQuad), m_begin(begin) {}

 private:
  // The start values are read at the first call and then kept, so later loops show the same way
  // again. The function is emplaced because a lambda with captures cannot be assigned.
  void Show(TweenTime place, Pass) override {
    if (!m_show) m_show.emplace(m_begin());
    (*m_show)(ProgressAt(place));
  }

  // Read by every tick, and so nearer the tween's own state.
  std::optional<std::invoke_result_t<Begin>> m_show;
  Begin m_begin;
};

template <class Begin>
Tween StartMotion(TweenTarget target, float seconds, Begin begin) {
  return TheEngine().GetTweens().Start<Motion<Begin>>(target, seconds, begin);
}

// Exact at both ends, and where the ends are equal.
template <class T>
T Between(T from, T to, float progress) {
  // Adding the difference can miss the end by rounding: in floats from 100000000 to 1, the
  // difference rounds to -100000000 and the sum would be 0.
  return progress == 1 ? to : from + (to - from) * progress;
}

struct Property {
  Vec3 (SceneObject::*get)() const;
  void (SceneObject::*set)(Vec3);
};

constexpr Property kPosition{&SceneObject::Position, &SceneObject::SetPosition};
constexpr Property kLocalPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr Property kLocalScale{&SceneObject::LocalScale, &SceneObject::SetLocalScale};

using Axes = glm::bvec3;
// Masks for glm::mix, which takes the tween's value where an axis is true and the present value
// where it is false.
const Axes kX{true, false, false};
const Axes kY{false, true, false};
const Axes kZ{false, false, true};
const Axes kXY{true, true, false};
const Axes kXYZ{true, true, true};

// The outer function runs once, when the motion begins, and the inner one at every step. The
// present value is read anew each time, so MoveX from 0 to 10 sets x to 5 at progress 0.5 and
// leaves y to a MoveY running alongside.
Tween Change(SceneObject& object, Property property, Axes axes, Vec3 to, float seconds) {
  return StartMotion(object, seconds, [=, &object] {
    return [=, &object, from = (object.*property.get)()](float progress) {
      const Vec3 present = (object.*property.get)();
      (object.*property.set)(glm::mix(present, Between(from, to, progress), axes));
    };
  });
}

// The angle that looks like `present`, and from which a straight run to `to` is the turn asked for.
float StartAngle(float present, float to, Turn turn) {
  constexpr float kFullTurn = 360;
  // Full drops whole turns: 370 becomes 10, so a run to 720 covers 710 degrees. Shortest works
  // back from the end: for 350 to 10, the remainder of -340 is 20, so the run goes from -10 to 10.
  return turn == Turn::Full ? std::fmod(present, kFullTurn)
                            : to - std::remainder(to - present, kFullTurn);
}

Tween RotateAbout(SceneObject& object, Axes axes, Vec3 to, float seconds, Turn turn) {
  return StartMotion(object, seconds, [=, &object] {
    Vec3 from = object.LocalAngles();
    for (int axis = 0; axis < 3; ++axis) from[axis] = StartAngle(from[axis], to[axis], turn);
    return [=, &object](float progress) {
      object.SetLocalAngles(glm::mix(object.LocalAngles(), Between(from, to, progress), axes));
    };
  });
}

// Adds only what the offset has changed by, which leaves room for other moves of the same object.
template <class OffsetAt>
Tween Displace(SceneObject& object, Property property, float seconds, OffsetAt offsetAt) {
  return StartMotion(object, seconds, [=, &object] {
    // `applied` lives in the mutable lambda from step to step. With an offset of 10, progress 0.3
    // and then 0.5 adds 3 and then 2, and going back to 0 takes it all away again.
    return [=, &object, applied = Vec3(0)](float progress) mutable {
      const Vec3 offset = offsetAt(progress);
      (object.*property.set)((object.*property.get)() + (offset - applied));
      applied = offset;
    };
  });
}

// From rest to rest, each point roughly across from the last and nearer to the middle.
std::vector<Vec3> ShakePath(float strength, int swings) {
  constexpr float kLeastTurn = 90;
  constexpr float kMostTurn = 270;
  // The first and last points keep the zero that the vector gives them, so the shake ends where it
  // began.
  std::vector<Vec3> path(swings + 1);
  float angle = EffectRandom().Range(-180.f, 180.f);
  for (int i = 1; i < swings; ++i) {
    angle += EffectRandom().Range(kLeastTurn, kMostTurn);
    // Shrinks evenly from full strength: 5 swings at strength 8 reach 8, 6, 4 and 2. The division
    // needs at least 2 swings, which Shake sees to.
    const float reach = strength * (swings - i) / (swings - 1);
    path[i] = reach * Vec3(std::cos(glm::radians(angle)), std::sin(glm::radians(angle)), 0);
  }
  return path;
}

}  // namespace

namespace tween {

Tween Move(SceneObject& object, Vec3 to, float seconds) {
  return Change(object, kPosition, kXYZ, to, seconds);
}

Tween MoveXY(SceneObject& object, Vec2 to, float seconds) {
  return Change(object, kPosition, kXY, Vec3(to, 0), seconds);
}

Tween MoveX(SceneObject& object, float to, float seconds) {
  return Change(object, kPosition, kX, Vec3(to), seconds);
}

Tween MoveY(SceneObject& object, float to, float seconds) {
  return Change(object, kPosition, kY, Vec3(to), seconds);
}

Tween MoveBy(SceneObject& object, Vec3 offset, float seconds) {
  return Displace(object, kPosition, seconds, [=](float progress) { return offset * progress; });
}

Tween Jump(SceneObject& object, Vec3 to, float height, float seconds) {
  return StartMotion(object, seconds, [=, &object] {
    return [=, &object, from = object.Position()](float progress) {
      // A parabola that is 0 at both ends: a height of 2 gives 1.5 at progress 0.25 and 2 at 0.5.
      const float lift = height * 4 * progress * (1 - progress);
      object.SetPosition(Between(from, to, progress) + Vec3(0, lift, 0));
    };
  });
}

Tween LocalMove(SceneObject& object, Vec3 to, float seconds) {
  return Change(object, kLocalPosition, kXYZ, to, seconds);
}

Tween LocalMoveX(SceneObject& object, float to, float seconds) {
  return Change(object, kLocalPosition, kX, Vec3(to), seconds);
}

Tween LocalMoveY(SceneObject& object, float to, float seconds) {
  return Change(object, kLocalPosition, kY, Vec3(to), seconds);
}

Tween Scale(SceneObject& object, Vec3 to, float seconds) {
  return Change(object, kLocalScale, kXYZ, to, seconds);
}

Tween Scale(SceneObject& object, float to, float seconds) {
  return Scale(object, Vec3(to), seconds);
}

Tween Rotate(SceneObject& object, Vec3 angles, float seconds, Turn turn) {
  return RotateAbout(object, kXYZ, angles, seconds, turn);
}

Tween Rotate(SceneObject& object, float degrees, float seconds, Turn turn) {
  return RotateAbout(object, kZ, Vec3(degrees), seconds, turn);
}

Tween Shake(SceneObject& object, float strength, float seconds, int swingsPerSecond) {
  constexpr int kThereAndBack = 2;
  // Fewer than two swings would leave no point away from rest. At 10 a second, 0.5 seconds give 5,
  // while 0.05 seconds round down to 0 and become 2.
  const int swings = std::max(kThereAndBack, static_cast<int>(seconds * swingsPerSecond));
  // The path is drawn when the tween is made, so each loop repeats the same swings.
  const auto offsetAt = [swings, path = ShakePath(strength, swings)](float progress) {
    const float along = Clamp01(progress) * swings;
    // With 5 swings, progress 0.5 lies halfway between points 2 and 3. At progress 1 the limit
    // holds the swing at 4, so that the next point is still within the path.
    const int swing = std::min(static_cast<int>(along), swings - 1);
    return Between(path[swing], path[swing + 1], along - swing);
  };
  return Displace(object, kLocalPosition, seconds, offsetAt).SetEase(Ease::Linear);
}

Tween Fade(Renderer& renderer, float alpha, float seconds) {
  return StartMotion(renderer, seconds, [=, &renderer] {
    return [=, &renderer, from = renderer.color.a](float progress) {
      renderer.color.a = Between(from, alpha, progress);
    };
  });
}

// Writes the whole colour, alpha included, so of a Tint and a Fade running together on one
// renderer, the later to step decides the alpha.
Tween Tint(Renderer& renderer, Color color, float seconds) {
  return StartMotion(renderer, seconds, [=, &renderer] {
    return [=, &renderer, from = renderer.color](float progress) {
      renderer.color = Between(from, color, progress);
    };
  });
}

}  // namespace tween
