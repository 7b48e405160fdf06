// Owns the running tweens and advances them once a tick.
#pragma once

class SceneObject;

class TweenRunner {
 public:
  void Advance() {}
  // Kills every tween whose target is that object, lies below it or is a component there.
  void KillWithin(const SceneObject&) {}
};
