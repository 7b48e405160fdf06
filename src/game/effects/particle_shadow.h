// Draws a dark, offset copy of the particle system on its object, below it, when the effect
// manager has shadows on.
#pragma once

#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/render/renderer.h"

class ParticleShadow : public Renderer {
 public:
  void Draw(DrawList& list) const override;
  void Describe(Fields& field) override;

  float m_Height = 0.2f;
  float m_Size = 0.9f;
  float m_Alpha = 0.5f;

 private:
  void OnCreate() override;

  Handle<ParticleSystem> m_System;
  // The shadows of the particles drawn last, kept so that drawing allocates nothing.
  mutable std::vector<Particle> m_Particles;
};
