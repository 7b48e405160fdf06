/*
 * On each draw, copies the live particles of the system on the same object, shifts, shrinks and
 * darkens the copies, and has that system draw them. Its own particles stay unchanged.
 */
#include "game/effects/particle_shadow.h"

#include "engine/io/fields.h"
#include "engine/scene/scene_object.h"
#include "game/effects/effect_manager.h"

namespace {

// Just behind the particle that casts it.
constexpr float kBehind = 0.01f;
constexpr Color kShade{0.16f, 0.06f, 0.08f, 1};

}  // namespace

void ParticleShadow::Describe(Fields& field) {
  Renderer::Describe(field);
  field("m_Height", m_Height);
  field("m_Size", m_Size);
  field("m_Alpha", m_Alpha);
}

void ParticleShadow::OnCreate() {
  m_System = Object().GetComponent<ParticleSystem>();
  const EffectManager* effects = EffectManager::Instance;
  // The empty handle is what makes `Draw` do nothing. The setting is read only here, so changing
  // it later does not affect shadows that already exist.
  if (effects && !effects->Shadow) m_System = nullptr;
}

void ParticleShadow::Draw(DrawList& list) const {
  if (!m_System) return;
  const std::span<const Particle> cast = m_System->Particles(list);
  std::vector<Particle>& particles = m_Particles;
  particles.assign(cast.begin(), cast.end());
  for (Particle& particle : particles) {
    particle.position += Vec3(0, m_Height, kBehind);
    particle.size *= m_Size;
    // The shadow fades along with its particle: opacity 0.6 gives 0.3 at the default `m_Alpha`.
    particle.color = {kShade.r, kShade.g, kShade.b, particle.color.a * m_Alpha};
  }
  m_System->DrawParticles(list, particles, Blend::Normal);
}
