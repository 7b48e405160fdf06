// Owns the running tweens, the steps of sequences among them, and advances them once a tick in the
// order of their making. A dead tween is freed only after that, never under its own callback.
#pragma once

#include <memory>
#include <vector>

#include "engine/tween/running_tween.h"

class TweenRunner {
 public:
  template <class Kind, class... Args>
  Tween Start(Args&&... args) {
    return Adopt(std::make_unique<Kind>(std::forward<Args>(args)...));
  }

  void Advance();

  void Kill(TweenTarget target);
  // Kills every tween whose target is that object, lies below it or is a component there.
  void KillWithin(const SceneObject& object);

  void Reserve(int count) { m_entries.reserve(count); }

 private:
  // The target is repeated here so that Kill scans one array and visits only what it kills.
  struct Entry {
    const Tracked* target;
    std::unique_ptr<RunningTween> tween;
  };

  Tween Adopt(std::unique_ptr<RunningTween> tween);

  std::vector<Entry> m_entries;
};
