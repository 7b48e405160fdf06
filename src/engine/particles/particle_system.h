// Emits and draws small sprites, in the world or on a canvas; particle_settings.h lists its fields.
// A tick pays for births only, so living particles and stopped systems cost nothing until they are
// drawn. Births happen at the end of a tick: a system may be played first, then placed and tinted.
// A burst into a crowd of particles, counted over all systems, thins out (particle_crowd.h).
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/particles/particle_life.h"
#include "engine/particles/particle_settings.h"
#include "engine/render/renderer.h"

class ParticleSystem : public Renderer {
 public:
  ParticleSystem();

  // These four include the systems on all objects below. A system that is switched off does not
  // play, and has no particles.

  // From the start, also when it is playing. Emitting is a routine, and ends with its scope.
  void Play();
  // No more are born; those alive live on.
  void Stop();
  // Removes those alive.
  void Clear();
  // Some are alive or yet to be born.
  bool IsPlaying() const;

  // From Play until the last particle can have died: delay, duration and the longest lifetime.
  float PlayTime() const;

  // Particles keep the colour that they were born with.
  Color StartColor() const { return m_startColor; }
  void SetStartColor(Color startColor) { m_startColor = startColor; }
  // Does nothing to a system without trails.
  void SetTrailColor(Color trailColor);
  // As a fraction of the sheet. A range stops short of the frame at its upper end.
  void SetFrame(FloatRange frame) {
    m_frame = frame;
    ForgetLives();
  }
  // Stretches the box and the radius, but not the particles or their speed.
  void SetShapeScale(Vec2 scale) {
    m_shapeScale = scale;
    ForgetLives();
  }

  // Another renderer can draw an altered copy of the living particles, such as their shadow.
  std::vector<Particle> Particles() const;
  // The same, as this picture shows them: worked out once for each picture, however many
  // renderers draw them.
  std::span<const Particle> Particles(const DrawList& list) const;
  void DrawParticles(DrawList& list, std::span<const Particle> particles, Blend blend) const;

  void Draw(DrawList& list) const override;
  void Describe(Fields& field) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void Adopt(std::shared_ptr<const ParticleSettings> settings);
  // The shared settings with this system's own changes.
  ParticleSettings OwnSettings() const;

  void Restart();
  void RemoveAll();
  bool IsPlayingItself() const;

  Routine Co_Emit();
  double FlowTime(int64_t index) const;
  double BurstTime(int64_t index) const;
  void EmitBurst(int64_t index, double time);
  bool MakeRoom(double time);
  void Emit(double time, float heading);

  const ParticleLife& LifeOf(const ParticleBirth& birth) const;
  // A local system's lives hold where its object was when they were worked out.
  void KeepLivesInPlace() const;
  void ForgetLives() const;
  void FindParticles(std::vector<Particle>& particles) const;
  void DrawTrail(DrawList& list, const ParticleLife& life, float age) const;

  // What a frame reads comes first, to share as few cache lines as it can.

  // Shared by all the systems read from one text. What a system may change of them is its own.
  std::shared_ptr<const ParticleSettings> m_settings;
  double m_lastDeath = 0;
  // The dead stay in the list until their room is needed.
  std::vector<ParticleBirth> m_births;
  mutable std::vector<Particle> m_shown;
  mutable int64_t m_shownFrame = 0;
  mutable Affine m_livesSpace;

  Color m_startColor;
  FloatRange m_frame;
  std::optional<Color> m_trailColor;
  bool m_hasSettings = false;  // Read from a text, which may have changed them from the defaults.
  Vec2 m_shapeScale{1};
  RoutineHandle m_emission;
  Vec3 m_previousPosition;
  double m_firstDeath = 0;
};
