// Components that give their short-lived object back to the pool by themselves.
#pragma once

#include "engine/scene/component.h"

class Animator;

class BaseRestore : public Component {
 public:
  // Replaces the pending return.
  void SetRestoreTime(float time);
  void Restore();

  void Offer(Handlers& handler) override;
};

// Returns a fixed time after each activation.
class EffectRestore : public BaseRestore {
 public:
  void Describe(Fields& field) override;

 private:
  void OnEnable() override { SetRestoreTime(RestoreTime); }

  float RestoreTime = 1;
};

// Restarts the animator's state at each activation, and returns when it has played once.
class AnimatorRestore : public BaseRestore {
 private:
  void OnCreate() override;
  void OnEnable() override;

  Handle<Animator> m_Animator;
};
