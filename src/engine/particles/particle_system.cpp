/*
 * Runs the emission of particles. Play restarts each system below the object, and Restart starts
 * the routine Co_Emit, which at the end of every tick makes the births that have come due.
 * FlowTime and BurstTime give the schedule, MakeRoom keeps to the limit on particles, and Emit
 * records a birth in m_births. The dead are not removed as they die: m_lastDeath tells whether
 * anything can still be alive, and m_firstDeath whether a search for the dead can be worthwhile.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/engine.h"
#include "engine/io/fields.h"
#include "engine/particles/particle_crowd.h"
#include "engine/scene/scene_object.h"

namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();
// Rounding must not put a birth or a death off to the next tick.
constexpr double kTimeTolerance = 1e-5;

// Visits the object's own systems, then those of its children, depth first. An inactive object
// hides everything below it.
template <class Visit>
void ForEachSystem(const SceneObject& object, const Visit& visit) {
  if (!object.IsActive()) return;
  for (const auto& component : object.Components()) {
    if (auto* system = dynamic_cast<ParticleSystem*>(component.get())) visit(*system);
  }
  for (const auto& child : object.Children()) ForEachSystem(*child, visit);
}

const std::shared_ptr<const ParticleSettings>& DefaultSettings() {
  static const auto defaults = std::make_shared<const ParticleSettings>();
  return defaults;
}

}  // namespace

ParticleSystem::ParticleSystem() {
  // Gives m_settings something to point to before any text is read.
  Adopt(DefaultSettings());
}

void ParticleSystem::Play() {
  ForEachSystem(Object(), [](ParticleSystem& system) { system.Restart(); });
}

void ParticleSystem::Stop() {
  ForEachSystem(Object(), [](ParticleSystem& system) { system.m_emission.Stop(); });
}

void ParticleSystem::Clear() {
  ForEachSystem(Object(), [](ParticleSystem& system) { system.RemoveAll(); });
}

bool ParticleSystem::IsPlaying() const {
  bool isPlaying = false;
  ForEachSystem(Object(), [&](ParticleSystem& system) { isPlaying |= system.IsPlayingItself(); });
  return isPlaying;
}

// Counts this system's own settings, not those of systems below it, and a single cycle of a loop.
// The defaults give 0 + 1 + 1 = 2 seconds.
float ParticleSystem::PlayTime() const {
  return m_settings->delay + m_settings->duration + m_settings->lifetime.max;
}

void ParticleSystem::SetTrailColor(Color trailColor) {
  if (m_settings->trail) m_trailColor = trailColor;
}

void ParticleSystem::Describe(Fields& field) {
  Renderer::Describe(field);
  // The instances of one effect read the same text: all but the first share what it made.
  if (m_hasSettings) {
    // Adopt overwrites the start colour, frame and trail colour, so a system that has settings
    // already puts its own changes into a copy first. That copy is no longer shared.
    ParticleSettings own = OwnSettings();
    own.Describe(field);
    Adopt(std::make_shared<const ParticleSettings>(std::move(own)));
  } else {
    std::shared_ptr<const ParticleSettings> read = m_settings;
    field.ReadShared(read);
    Adopt(std::move(read));
  }
  m_hasSettings = true;
  // A life holds a plain pointer to the settings it was made from, and Adopt may have just
  // released them.
  ForgetLives();
}

void ParticleSystem::Adopt(std::shared_ptr<const ParticleSettings> settings) {
  m_settings = std::move(settings);
  m_startColor = m_settings->startColor;
  m_frame = m_settings->frame;
  m_trailColor = m_settings->trail ? m_settings->trail->color : std::nullopt;
}

ParticleSettings ParticleSystem::OwnSettings() const {
  ParticleSettings own = *m_settings;
  own.startColor = m_startColor;
  own.frame = m_frame;
  if (own.trail) own.trail->color = m_trailColor;
  return own;
}

void ParticleSystem::OnEnable() {
  if (m_settings->playOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
  m_emission.Stop();
  RemoveAll();
}

void ParticleSystem::Restart() {
  // The old routine goes first, or two would emit side by side. Particles already born stay.
  m_emission.Stop();
  if (IsLive()) m_emission = StartRoutine(Co_Emit());
}

void ParticleSystem::RemoveAll() {
  m_births.clear();
  // With no death ahead, Draw returns at once and the system no longer counts as playing, unless
  // it still emits.
  m_lastDeath = 0;
}

bool ParticleSystem::IsPlayingItself() const {
  return m_emission.IsRunning() || Clock::Now() < m_lastDeath;
}

Routine ParticleSystem::Co_Emit() {
  co_await EndOfFrame();

  double start = Clock::Now() + m_settings->delay;
  // Goes back by whole cycles, enough to cover the longest lifetime: with a lifetime of 2.5 and a
  // duration of 1, the start is 3 seconds ago. The first pass below then makes all the births
  // since. The delay has no part in this.
  if (m_settings->loop && m_settings->prewarm) {
    RemoveAll();
    const double cycles = std::ceil(m_settings->lifetime.max / m_settings->duration);
    start = Clock::Now() - cycles * m_settings->duration;
  }
  // Taken after the wait, so that the first births do not trail from where the object stood before
  // it was placed.
  m_previousPosition = Object().Position();

  int64_t flowed = 0;
  int64_t bursts = 0;
  while (true) {
    const double elapsed = Clock::Now() - start + kTimeTolerance;
    // Several births may be due in one tick, and each gets its own scheduled time rather than the
    // present. Those that are never due have an infinite time, which ends the loop.
    for (; BurstTime(bursts) <= elapsed; ++bursts) EmitBurst(bursts, start + BurstTime(bursts));
    for (; FlowTime(flowed) <= elapsed; ++flowed) {
      const double time = start + FlowTime(flowed);
      // Without room the birth is lost, not put off: the index moves on.
      if (MakeRoom(time)) Emit(time, EffectRandom().Range(0.f, 1.f));
    }
    if (BurstTime(bursts) == kNever && FlowTime(flowed) == kNever) co_return;

    m_previousPosition = Object().Position();
    co_await EndOfFrame();
  }
}

// When, from the start, that particle of the steady flow is born.
double ParticleSystem::FlowTime(int64_t index) const {
  if (m_settings->rate == 0) return kNever;
  const double time = static_cast<double>(index) / m_settings->rate;
  // A birth right at the end is left out: a rate of 4 over 1 second gives 0, 0.25, 0.5 and 0.75,
  // four births and not five. In a loop the flow runs on without regard to cycles.
  return m_settings->loop || time + kTimeTolerance < m_settings->duration ? time : kNever;
}

// The index counts on through the cycles of a loop.
double ParticleSystem::BurstTime(int64_t index) const {
  const int64_t perCycle = std::ssize(m_settings->burst);
  if (perCycle == 0 || (index >= perCycle && !m_settings->loop)) return kNever;
  const auto cycle = static_cast<double>(index / perCycle);
  // With bursts at 0 and 0.5 and a duration of 2, index 3 is the second burst of the second cycle,
  // at 2.5.
  return cycle * m_settings->duration + m_settings->burst[index % perCycle].time;
}

void ParticleSystem::EmitBurst(int64_t index, double time) {
  const int whole = m_settings->burst[index % std::ssize(m_settings->burst)].count;
  const int count = TheEngine().GetParticleCrowd().Kept(whole, time);
  for (int i = 0; i < count && MakeRoom(time); ++i) {
    // Divides by the thinned count, so the particles that remain still cover the whole angle. Four
    // get 0.125, 0.375, 0.625 and 0.875. The half step keeps the first and last from meeting on a
    // full circle.
    const float evenHeading = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
    Emit(time, m_settings->evenly ? evenHeading : EffectRandom().Range(0.f, 1.f));
  }
}

bool ParticleSystem::MakeRoom(double time) {
  if (std::ssize(m_births) < m_settings->maxParticles) return true;
  // m_firstDeath is never later than the first death in the list, though it may be earlier. While
  // a full system has no death due, each refused birth costs this comparison instead of a search.
  if (time < m_firstDeath) return false;

  std::erase_if(m_births, [&](const ParticleBirth& birth) { return birth.DeathTime() <= time; });
  m_firstDeath = kNever;
  for (const ParticleBirth& birth : m_births) {
    m_firstDeath = std::min(m_firstDeath, birth.DeathTime());
  }
  return std::ssize(m_births) < m_settings->maxParticles;
}

void ParticleSystem::Emit(double time, float heading) {
  Random& chance = EffectRandom();
  // Takes back the tolerance that Co_Emit added, so that the death too falls a little early rather
  // than a tick late.
  ParticleBirth birth{.time = time - kTimeTolerance,
                      .lifetime = chance.Range(m_settings->lifetime.min, m_settings->lifetime.max),
                      .heading = heading,
                      .life = std::nullopt,
                      .seed = chance.Next(),
                      .color = m_startColor,
                      .emitter = Object().LocalToWorld()};

  // Born between two ticks, on the emitter's way: a fast one leaves a line rather than clumps.
  const auto ticksAgo = static_cast<float>((Clock::Now() - time) * Clock::kTicksPerSecond);
  // A birth a quarter of a tick ago lies a quarter of the way back to the previous position. Older
  // ones, as from a prewarm, go no further back than that. This shows in world space; a local
  // system uses the object's present place.
  birth.emitter.origin = glm::mix(birth.emitter.origin, m_previousPosition, Clamp01(ticksAgo));

  m_firstDeath = std::min(m_firstDeath, birth.DeathTime());
  m_lastDeath = std::max(m_lastDeath, birth.DeathTime());
  m_births.push_back(birth);
  TheEngine().GetParticleCrowd().Born(birth.DeathTime());
}
