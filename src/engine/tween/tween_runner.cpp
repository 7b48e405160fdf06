/*
 * Lists new tweens, steps them in order, and drops the dead ones after each round; killing leaves
 * the entry in the list until then.
 */
#include "engine/tween/tween_runner.h"

#include "engine/scene/scene_object.h"

Tween TweenRunner::Adopt(std::unique_ptr<RunningTween> tween) {
  RunningTween& adopted = *tween;
  m_entries.push_back({adopted.Target().Identity(), std::move(tween)});
  return Tween(adopted);
}

void TweenRunner::Advance() {
  // The count is taken first, so a tween made in a callback waits for the next round. Indexing
  // survives the list growing meanwhile, which iterators would not.
  for (size_t i = 0, count = m_entries.size(); i < count; ++i) m_entries[i].tween->Advance();
  std::erase_if(m_entries, [](const Entry& entry) { return !entry.tween->IsAlive(); });
}

void TweenRunner::Kill(TweenTarget target) {
  for (const Entry& entry : m_entries) {
    if (entry.target == target.Identity()) entry.tween->Kill();
  }
}

void TweenRunner::KillWithin(const SceneObject& object) {
  for (const Entry& entry : m_entries) {
    const SceneObject* target = entry.tween->Target().Object();
    if (target && target->IsWithin(object)) entry.tween->Kill();
  }
}
