// One particle's whole life. Nothing is stepped: where it is and how it looks are functions of its
// birth and its age, worked out only when somebody looks.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/math.h"

struct FloatRange;
struct ParticleSettings;
struct Sprite;

// A particle at one moment, in the world.
struct Particle {
  Vec3 position;
  Vec2 size;
  float rotation = 0;
  Color color;
  const Sprite* sprite = nullptr;
};

struct ParticleBirth;

class ParticleLife {
 public:
  // `space` maps the particle's own space into the world, and `frame` stands in for the settings'
  // own. The settings must outlive this.
  ParticleLife(const ParticleSettings& settings, const ParticleBirth& birth, const Affine& space,
               Vec2 shapeScale, FloatRange frame);

  Vec3 PositionAt(float age) const;
  Particle At(float age) const;

 private:
  Vec2 VelocityAt(float age) const;
  const Sprite* SpriteAt(float lifeFraction) const;

  const ParticleSettings* m_settings;
  float m_lifetime;
  float m_scale;
  Vec3 m_start;
  Vec2 m_velocity;
  Vec2 m_gravity;
  float m_size;
  float m_rotation;
  float m_spin;
  float m_tumble;
  float m_tilt;
  int m_frame;
  Color m_color;
};

// All that is kept of a particle. What a frame reads of it comes first.
struct ParticleBirth {
  double DeathTime() const { return time + lifetime; }

  double time = 0;
  float lifetime = 0;
  float heading = 0;  // A fraction of the system's angle.
  // Worked out when first drawn, and kept while the system's space and settings stay.
  mutable std::optional<ParticleLife> life;
  uint64_t seed = 0;  // Settles all else that is left to chance.
  Color color;
  Affine emitter;
};
