/*
 * Draws the living particles. Draw adds the trails, then the particles found for this picture.
 * Both take a ParticleLife from LifeOf, which makes it on first use and stores it in the birth. A
 * life of a local system depends on where the object is, so KeepLivesInPlace has to run before
 * LifeOf, and drops the lives when the object has moved.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "engine/particles/particle_system.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/render/strip.h"
#include "engine/scene/scene_object.h"

namespace {

constexpr int kTrailSegments = 8;

// Passes over the dead that are still in the list. The age is worked out in double and only then
// made a float, so it stays fine even when the clock has run long.
template <class Visit>
void ForEachLiving(const std::vector<ParticleBirth>& births, const Visit& visit) {
  const double now = Clock::Now();
  for (const ParticleBirth& birth : births) {
    if (now < birth.DeathTime()) visit(birth, static_cast<float>(now - birth.time));
  }
}

}  // namespace

const ParticleLife& ParticleSystem::LifeOf(const ParticleBirth& birth) const {
  if (!birth.life) {
    const bool isLocal = m_settings->space == ParticleSpace::Local;
    // A local particle follows the object as it is now, a world one the emitter as it was at the
    // birth.
    birth.life.emplace(*m_settings, birth, isLocal ? Object().LocalToWorld() : birth.emitter,
                       m_shapeScale, m_frame);
  }
  return *birth.life;
}

void ParticleSystem::KeepLivesInPlace() const {
  // World lives rest on the emitter kept in each birth, so moving the object does not make them
  // stale.
  if (m_settings->space != ParticleSpace::Local) return;
  const Affine& space = Object().LocalToWorld();
  if (space == m_livesSpace) return;
  ForgetLives();
  m_livesSpace = space;
}

void ParticleSystem::ForgetLives() const {
  for (const ParticleBirth& birth : m_births) birth.life.reset();
}

void ParticleSystem::FindParticles(std::vector<Particle>& particles) const {
  KeepLivesInPlace();
  // Clearing keeps the memory, so m_shown need not allocate afresh for each picture.
  particles.clear();
  ForEachLiving(m_births, [&](const ParticleBirth& birth, float age) {
    particles.push_back(LifeOf(birth).At(age));
  });
}

std::vector<Particle> ParticleSystem::Particles() const {
  std::vector<Particle> particles;
  particles.reserve(m_births.size());
  FindParticles(particles);
  return particles;
}

// Drawing changes nothing, so they stay as they are until the next picture.
std::span<const Particle> ParticleSystem::Particles(const DrawList& list) const {
  // Notes the new frame and compares the old one in a single step. The span returned points into
  // m_shown, so it must not be kept past the next refill.
  if (std::exchange(m_shownFrame, list.Frame()) != list.Frame()) FindParticles(m_shown);
  return m_shown;
}

void ParticleSystem::Draw(DrawList& list) const {
  if (Clock::Now() >= m_lastDeath) return;
  if (m_settings->trail) {
    // The trails use LifeOf directly, before Particles gets to check the object's place.
    KeepLivesInPlace();
    ForEachLiving(m_births, [&](const ParticleBirth& birth, float age) {
      DrawTrail(list, LifeOf(birth), age);
    });
  }
  DrawParticles(list, Particles(list), m_settings->blend);
}

void ParticleSystem::DrawParticles(DrawList& list, std::span<const Particle> particles,
                                   Blend blend) const {
  // These names follow the order of the fields in Particle, and must change along with it.
  for (const auto& [position, size, rotation, tint, sprite] : particles) {
    const float angle = glm::radians(rotation);
    const Vec2 along(std::cos(angle), std::sin(angle));
    // The second axis is the first turned by 90 degrees: (1, 0) goes with (0, 1).
    const Affine toWorld{along, {-along.y, along.x}, 1, position};
    if (sprite) {
      list.AddSprite(*sprite, toWorld, Rect::AroundPivot(size, sprite->pivot), tint * color, blend);
    } else {
      list.AddQuad({nullptr, tint * color, blend}, toWorld, Rect::AroundPivot(size), {});
    }
  }
}

// Needs settings with a trail, which Draw checks first.
void ParticleSystem::DrawTrail(DrawList& list, const ParticleLife& life, float age) const {
  const ParticleTrail& trail = *m_settings->trail;
  const Particle head = life.At(age);
  // A trail colour of its own still takes the opacity of the particle, so the two fade together.
  const Color tint = m_trailColor ? *m_trailColor * WithAlpha(kWhite, head.color.a) : head.color;
  // A tumbling particle has a negative height for half of each turn.
  const float width = std::abs(head.size.y) * trail.width;
  // The trail never reaches back before the birth: at age 0.05 with a time of 0.15 it starts at 0.
  const float tailAge = std::max(0.f, age - trail.time);

  std::array<StripPoint, kTrailSegments + 1> points;
  // Eight segments need nine points. They are equal steps in age, not in length; point 4 has half
  // the width and half the opacity.
  for (int i = 0; i <= kTrailSegments; ++i) {
    const float towardHead = static_cast<float>(i) / kTrailSegments;
    points[i] = {life.PositionAt(glm::mix(tailAge, age, towardHead)), width * towardHead,
                 WithAlpha(kWhite, towardHead)};
  }
  const Brush brush{trail.sprite ? trail.sprite->texture : nullptr, tint * color,
                    m_settings->blend};
  DrawStrip(list, brush, trail.sprite ? trail.sprite->uv : Rect{}, points);
}
