// One running game: its scene, its clock and its chance. Seed and input fix the whole run, with or
// without a window. There is one engine at a time, and a process may run many in turn.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/random.h"
#include "engine/base/signal.h"

class ComponentTypes;
class DrawList;
class Host;
class Input;
class ParticleCrowd;
class Resources;
class Scene;
class SceneDrawer;
class Scheduler;
class TweenRunner;

enum class MemoryUsage { Unknown, Low, Medium, High, Critical };

class Engine {
 public:
  // The host and the resources must outlive the engine.
  Engine(Host& host, Resources& resources, uint64_t seed);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Advances the game by 1/60 s.
  void Tick();
  int64_t TickCount() const { return m_tickCount; }

  // Replaces the list's contents by the present picture. Drawing changes nothing.
  void Draw(DrawList& list) const;

  // The scene is replaced when the running tick ends.
  void RequestScene(std::string name) { m_nextScene = std::move(name); }

  // Asks the host to stop ticking and destroy the engine.
  void Quit() { m_wantsToQuit = true; }
  bool WantsToQuit() const { return m_wantsToQuit; }

  Host& GetHost() const { return m_host; }
  Resources& GetResources() const { return m_resources; }
  ComponentTypes& GetComponentTypes() const { return *m_componentTypes; }
  Input& GetInput() const { return *m_input; }
  Scene& GetScene() const { return *m_scene; }
  Scheduler& GetScheduler() const { return *m_scheduler; }
  TweenRunner& GetTweens() const { return *m_tweens; }
  ParticleCrowd& GetParticleCrowd() const { return *m_particleCrowd; }

  // The code of the language that texts are in, such as "ja" or "zh_tw". It decides their glyph
  // forms (text/font.h).
  std::string textLanguage = "en";

  // Raised by the host between ticks: true on going to the background, false on coming back.
  Signal<bool> paused;
  // Raised by the host between ticks.
  Signal<MemoryUsage> memoryUsageChanged;
  // Raised when the engine is destroyed, while the scene is still whole.
  Signal<> quitting;

 private:
  friend Random& GameRandom();
  friend Random& EffectRandom();

  Host& m_host;
  Resources& m_resources;
  Random m_gameRandom;
  Random m_effectRandom;
  int64_t m_tickCount = 0;
  std::optional<std::string> m_nextScene;
  bool m_wantsToQuit = false;

  std::unique_ptr<ComponentTypes> m_componentTypes;
  std::unique_ptr<Input> m_input;
  std::unique_ptr<Scheduler> m_scheduler;
  std::unique_ptr<TweenRunner> m_tweens;
  std::unique_ptr<ParticleCrowd> m_particleCrowd;
  std::unique_ptr<Scene> m_scene;
  std::unique_ptr<SceneDrawer> m_drawer;
};

Engine& TheEngine();

// The chance that decides play.
Random& GameRandom();
// The chance that only decides looks, so that changing an effect never changes a game.
Random& EffectRandom();
