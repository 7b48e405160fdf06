/*
 * Runs a list of particle systems as one pooled effect. The versions of `Play` that take a
 * position share one order: stop the old show, place the object, set its look, start the systems,
 * then time the return by the longest of them. `Restore` puts back the colours and scale that a
 * tinted show changed, so the next borrower does not inherit them.
 */
#include "game/effects/particle_manager.h"

#include <algorithm>
#include <string>

#include "engine/scene/scene_fields.h"
#include "game/core/object_pool.h"
#include "game/util/debug.h"

void ParticleManager::Describe(Fields& field) {
  field("m_ListParticle", m_ListParticle);
  field("m_One_MatSystem", m_One_MatSystem);
  field("m_ImageTotalCnt", m_ImageTotalCnt);
  field("m_ImageBundleCnt", m_ImageBundleCnt);
  field("m_ImageRandom", m_ImageRandom);
  field("m_ImageRandomCnt", m_ImageRandomCnt);
}

void ParticleManager::Play(Vec3 pos, int tex_index, float z) {
  Stop();
  Place(pos, z);
  if (m_One_MatSystem) SetFrames(tex_index);
  Play();
  ScheduleRestore();
}

void ParticleManager::Play(Vec3 pos, Color color, float size, float z) {
  Stop();
  Place(pos, z);
  Tint({color});
  ForEachSystem([&](ParticleSystem& system, size_t) { system.Object().SetLocalScale(Vec3(size)); });
  Play();
  ScheduleRestore();
}

void ParticleManager::Play(Vec3 pos, const std::vector<Color>& colors, float z) {
  Stop();
  Place(pos, z);
  // `Tint` takes a remainder by the number of colours, so an empty list must not reach it.
  if (!colors.empty()) Tint(colors);
  Play();
  ScheduleRestore();
}

void ParticleManager::PlayOne(Vec3 pos, int index, float z) {
  Stop();
  Place(pos, z);
  const bool isInList = index >= 0 && index < static_cast<int>(m_ListParticle.size());
  if (isInList && m_ListParticle[index]) m_ListParticle[index]->Play();
  ScheduleRestore();
}

void ParticleManager::Stop() {
  ForEachSystem([](ParticleSystem& system, size_t) {
    system.Stop();
    system.Clear();
  });
}

void ParticleManager::Play() {
  ForEachSystem([](ParticleSystem& system, size_t) { system.Play(); });
}

// `baseColors` has an entry for each system present at the first tint, with empty slots skipped,
// so it is read with its own counter and not the slot number. It is empty if nothing was ever
// tinted, and the colours are then left alone.
void ParticleManager::Restore() {
  size_t next = 0;
  ForEachSystem([&](ParticleSystem& system, size_t) {
    if (next < baseColors.size()) system.SetStartColor(baseColors[next++]);
  });
  ForEachSystem([](ParticleSystem& system, size_t) { system.Object().SetLocalScale(Vec3(1)); });
  if (ObjectPool::Instance) ObjectPool::Instance->Restore(Object());
}

// With 8 frames in bundles of 2, group 3 starts at frame 6: the first two systems get 0.75 and
// 0.875, and a third is held at 0.875. In random mode with a count of 2 each system gets the range
// 0.75 to 1; a count of 3 would run past the sheet, so the range shrinks to 0.75 alone.
std::vector<FloatRange> ParticleManager::FramesOf(int index) const {
  std::vector<FloatRange> frames;
  if (m_ListParticle.empty() || m_ImageTotalCnt < 1 || m_ImageBundleCnt < 1) return frames;

  const int total = m_ImageTotalCnt;
  const int first = index * m_ImageBundleCnt;
  // A frame past the end of the sheet shows its last frame.
  const auto fraction = [total](int frame) {
    return static_cast<float>(std::clamp(frame, 0, total - 1)) / total;
  };
  for (size_t i = 0; i < m_ListParticle.size(); ++i) {
    if (!m_ListParticle[i]) continue;
    if (m_ImageRandom) {
      const int last = first + m_ImageRandomCnt;
      const float from = fraction(first);
      const float to = last > total ? from : static_cast<float>(last) / total;
      frames.emplace_back(from, to);
    } else {
      // Counts by slot, empty ones included: if the middle of three slots is empty, the last still
      // shows the third frame.
      frames.emplace_back(fraction(first + static_cast<int>(i)));
    }
  }
  return frames;
}

void ParticleManager::Place(Vec3 pos, float z) {
  Object().SetPosition({pos.x, pos.y, pos.z + z});
}

void ParticleManager::SetFrames(int index) {
  const std::vector<FloatRange> frames = FramesOf(index);
  if (frames.empty()) {
    Util::Debug::LogError("EffectManager Setting " + std::string(Object().Name()));
    return;
  }
  size_t next = 0;
  // `FramesOf` skips the same empty slots in the same order, so there is exactly one frame for
  // each system visited.
  ForEachSystem([&](ParticleSystem& system, size_t) { system.SetFrame(frames[next++]); });
}

void ParticleManager::Tint(const std::vector<Color>& colors) {
  const bool isFirstTint = baseColors.empty();
  size_t next = 0;
  ForEachSystem([&](ParticleSystem& system, size_t) {
    const Color own = system.StartColor();
    // Recorded on the first tint only, because on later ones the current colour might already be a
    // tint.
    if (isFirstTint) baseColors.push_back(own);
    const Color color = colors[next++ % colors.size()];
    system.SetStartColor({color.r, color.g, color.b, own.a});
  });
}

void ParticleManager::ScheduleRestore() {
  DestroyItem = 0;
  ForEachSystem([&](ParticleSystem& system, size_t) {
    // Counts every system, even when `PlayOne` started a single one. Play times of 0.5 and 1.2
    // give a return after 1.2 seconds.
    DestroyItem = std::max(DestroyItem, system.PlayTime());
  });
  CallAfter(DestroyItem, [this] { Restore(); });
}
