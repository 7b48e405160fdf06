/*
 * Owns the parts of a running game and fixes the order in which a tick works through them. The
 * constructor publishes the instance through a global pointer, which the free functions for the
 * random streams and the clock go through. Tick delivers input before any hook, and frees
 * destroyed objects and swaps scenes only after the last hook and routine.
 */
#include "engine/engine.h"

#include <cassert>

#include "engine/engine_components.h"
#include "engine/host.h"
#include "engine/input/input.h"
#include "engine/particles/particle_crowd.h"
#include "engine/render/scene_drawer.h"
#include "engine/scene/component_types.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"
#include "engine/tween/tween_runner.h"

namespace {

Engine* g_engine = nullptr;

}  // namespace

// The effect stream starts from the inverted seed, so one seed fixes both streams without making
// them equal.
Engine::Engine(Host& host, Resources& resources, uint64_t seed)
    : m_host(host),
      m_resources(resources),
      m_gameRandom(seed),
      m_effectRandom(~seed),
      m_componentTypes(std::make_unique<ComponentTypes>()),
      m_input(std::make_unique<Input>()),
      m_scheduler(std::make_unique<Scheduler>()),
      m_tweens(std::make_unique<TweenRunner>()),
      m_particleCrowd(std::make_unique<ParticleCrowd>()),
      m_scene(std::make_unique<Scene>()),
      m_drawer(std::make_unique<SceneDrawer>()) {
  assert(!g_engine);
  g_engine = this;
  AddEngineComponents(*m_componentTypes);
  paused.Connect(*m_input, [this](bool isPaused) {
    if (isPaused) m_input->Push(FocusLost{});
  });
}

Engine::~Engine() {
  quitting.Emit();
  // Cleared while TheEngine still answers, as component code such as BoxCollider::OnDisable calls
  // it.
  m_scene->Clear();
  g_engine = nullptr;
}

void Engine::Tick() {
  ++m_tickCount;
  m_input->Deliver();

  m_scheduler->RunHooks(TickHook::FixedUpdate);
  m_scheduler->ResumeRoutines(TickPhase::FixedStep);

  m_scheduler->RunHooks(TickHook::Start);
  m_scheduler->RunHooks(TickHook::Update);

  m_scheduler->ResumeRoutines(TickPhase::AfterUpdates);
  m_scheduler->RunDueCalls();
  m_tweens->Advance();

  m_scheduler->RunHooks(TickHook::LateUpdate);
  m_scheduler->ResumeRoutines(TickPhase::EndOfFrame);

  m_scene->FreeDestroyed();
  // The request is emptied before Load runs, so one made during loading is kept for the end of the
  // next tick.
  if (m_nextScene) m_scene->Load(*std::exchange(m_nextScene, std::nullopt));
}

void Engine::Draw(DrawList& list) const {
  m_drawer->Draw(m_scene->Top(), list);
}

Engine& TheEngine() {
  assert(g_engine);
  return *g_engine;
}

Random& GameRandom() {
  return TheEngine().m_gameRandom;
}

Random& EffectRandom() {
  return TheEngine().m_effectRandom;
}

int64_t Clock::Tick() {
  return TheEngine().TickCount();
}
