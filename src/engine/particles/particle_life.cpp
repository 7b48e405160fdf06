/*
 * Turns a birth into a life, and a life into a particle at a given age. The constructor makes the
 * random draws from the birth's seed and maps the results into the world. After that nothing in a
 * life changes: At combines position, colour, sprite and size for an age, and works out the
 * velocity only for particles that need it. A life can therefore be thrown away and made again
 * from the same birth.
 */
#include "engine/particles/particle_life.h"

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "engine/particles/particle_settings.h"
#include "engine/render/sprite.h"

namespace {

// The formulas for drag divide by it, so less than this counts as none.
constexpr float kLeastDrag = 0.01f;

float DegreesOf(Vec2 direction) {
  return glm::degrees(std::atan2(direction.y, direction.x));
}

// From 0 to `frameCount`. The tolerance keeps k / n from falling just short of frame k.
int FrameOf(float fraction, size_t frameCount) {
  constexpr float kTolerance = 0.001f;
  return static_cast<int>(Clamp01(fraction) * static_cast<float>(frameCount) + kTolerance);
}

}  // namespace

// The draws below share one generator, so their order decides what each receives. A new draw in
// the middle would change the look of what follows it. The gravity is set from m_scale, which must
// stay declared before it.
ParticleLife::ParticleLife(const ParticleSettings& settings, const ParticleBirth& birth,
                           const Affine& space, Vec2 shapeScale, FloatRange frame)
    : m_settings(&settings),
      m_lifetime(birth.lifetime),
      m_scale(std::sqrt(glm::length(space.xAxis) * glm::length(space.yAxis))),
      m_gravity(0, -settings.gravity * m_scale),
      m_color(birth.color) {
  Random chance(birth.seed);
  const auto draw = [&](FloatRange range) { return chance.Range(range.min, range.max); };

  const float angle = glm::radians(settings.angle.At(birth.heading));
  const Vec2 heading(std::cos(angle), std::sin(angle));
  // Drawn by area, so that a disc is not crowded at its centre.
  const auto [inner, outer] = settings.radius;
  // With a radius of [0, 2] the draw is from 0 to 4. A quarter of the draws fall below 1 and so
  // land within radius 1, which is a quarter of the disc's area.
  Vec2 start = heading * std::sqrt(draw({inner * inner, outer * outer}));
  start.x += settings.box.x * draw({-0.5f, 0.5f});
  start.y += settings.box.y * draw({-0.5f, 0.5f});
  // The shape scale touches the starting point alone; the velocity below goes without it.
  m_start = space.Map(start * shapeScale);
  m_velocity = space.MapDirection({heading * draw(settings.speed), 0});

  m_size = draw(settings.size) * m_scale;
  // An aligned particle gets its direction in At, from a velocity that is already in the world.
  // Adding the object's turn here would count it twice.
  m_rotation = draw(settings.rotation) + (settings.align ? 0 : DegreesOf(space.xAxis));
  m_spin = draw(settings.spin);
  m_tumble = draw(settings.tumble);
  m_tilt = m_tumble == 0 ? 0 : draw({0, 360});  // Or all would turn edge-on together.
  const size_t frameCount = settings.sprites.size();
  // With four sprites, [0, 1] becomes 0 to 4 and 0.5 becomes frame 2. SpriteAt holds anything past
  // the last frame to the last.
  m_frame = chance.Range(FrameOf(frame.min, frameCount), FrameOf(frame.max, frameCount));
  if (!settings.palette.empty()) m_color *= chance.Pick(settings.palette);
}

// The solution of dv/dt = gravity - drag * v.
Vec3 ParticleLife::PositionAt(float age) const {
  const float drag = m_settings->drag;
  // The time that the particle would need without drag to get as far. At drag 2 and age 1 it is
  // 0.43, and `fallen` is 0.28 instead of 0.5. expm1 stays exact where drag times age is tiny.
  const float coasted = drag < kLeastDrag ? age : -std::expm1(-drag * age) / drag;
  const float fallen = drag < kLeastDrag ? age * age / 2 : (age - coasted) / drag;
  return m_start + Vec3(m_velocity * coasted + m_gravity * fallen, 0);
}

Vec2 ParticleLife::VelocityAt(float age) const {
  const float drag = m_settings->drag;
  if (drag < kLeastDrag) return m_velocity + m_gravity * age;
  // Starts at the birth velocity and nears gravity / drag, the speed at which drag balances the
  // fall.
  return glm::mix(m_gravity / drag, m_velocity, std::exp(-drag * age));
}

const Sprite* ParticleLife::SpriteAt(float lifeFraction) const {
  const auto& sprites = m_settings->sprites;
  if (sprites.empty()) return nullptr;
  size_t frame = m_frame;
  if (const auto& curve = m_settings->frameOverLife) {
    // The curve gives a fraction of the sheet: with four sprites, 0.5 moves two frames on.
    frame += FrameOf(curve->Evaluate(lifeFraction), sprites.size());
  }
  return sprites[std::min(frame, sprites.size() - 1)];
}

Particle ParticleLife::At(float age) const {
  const float lifeFraction = age / m_lifetime;
  Particle particle{.position = PositionAt(age),
                    .size = Vec2(m_size),
                    .rotation = m_rotation + m_spin * age,
                    .color = m_color * m_settings->colorOverLife.Evaluate(lifeFraction),
                    .sprite = SpriteAt(lifeFraction)};

  if (const auto& curve = m_settings->sizeOverLife) particle.size *= curve->Evaluate(lifeFraction);
  // The size so far is the width in both directions. A sprite 2 wide and 1 high halves the height.
  if (particle.sprite) particle.size.y *= particle.sprite->size.y / particle.sprite->size.x;
  // Without a tumble the tilt is 0, and its cosine 1.
  if (m_tumble != 0) particle.size.y *= std::cos(glm::radians(m_tilt + m_tumble * age));

  if (!m_settings->align && m_settings->stretch == 0) return particle;
  const Vec2 velocity = VelocityAt(age);
  if (m_settings->align) particle.rotation += DegreesOf(velocity);
  particle.size.x += glm::length(velocity) * m_settings->stretch;
  return particle;
}
