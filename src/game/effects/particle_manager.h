// A group of particle systems that play together as one pooled effect: tinted in a colour, or
// switched to one group of frames of their sheet, and given back to the pool when the longest of
// them has finished.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/component.h"

class ParticleManager : public Component {
 public:
  // Shows the frames of group `tex_index`, placed at `pos` moved by `z` in depth.
  void Play(Vec3 pos, int tex_index, float z);
  // Every system in the colour, keeping its own opacity, and scaled by `size`.
  void Play(Vec3 pos, Color color, float size, float z);
  // The systems take the colours in turn; with none they keep their own.
  void Play(Vec3 pos, const std::vector<Color>& colors, float z);
  // Only the system at `index`; one outside the list plays nothing.
  void PlayOne(Vec3 pos, int index, float z);

  void Stop();
  void Play();
  // Puts the template's colours back and returns to the pool.
  void Restore();

  // The frame of each system for group `index`, as a fraction of the sheet; empty when the sheet is
  // not described.
  std::vector<FloatRange> FramesOf(int index) const;

  void Describe(Fields& field) override;

  std::vector<Handle<ParticleSystem>> m_ListParticle;
  bool m_One_MatSystem = true;
  int m_ImageTotalCnt = 0;
  int m_ImageBundleCnt = 0;
  bool m_ImageRandom = false;
  int m_ImageRandomCnt = 0;
  float DestroyItem = 0;

 private:
  void Place(Vec3 pos, float z);
  void SetFrames(int index);
  void Tint(const std::vector<Color>& colors);
  void ScheduleRestore();

  template <class Each>
  void ForEachSystem(Each each) const {
    for (size_t i = 0; i < m_ListParticle.size(); ++i) {
      if (ParticleSystem* system = m_ListParticle[i].Get()) each(*system, i);
    }
  }

  std::vector<Color> baseColors;
};
