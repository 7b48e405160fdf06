/*
 * Runs the game from its Splash scene, ticks it until a condition holds and feeds it input. Start
 * must come before anything that uses the engine, and after Quit it may be called again.
 */
#include "support/game_test.h"

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "game/core/game_manager.h"
#include "game/game_components.h"

void GameTest::Start() {
  engine.emplace(host, resources, /*seed=*/1);
  finger.emplace(host, *engine);
  AddGameComponents(engine->GetComponentTypes());
  engine->GetScene().Load("Splash");
}

void GameTest::Launch() {
  Start();
  StepUntil([] {
    return GameManager::EqualCurrentGameState(GAMESTATE::WorldMap) ||
           GameManager::EqualCurrentGameState(GAMESTATE::ThreeMatch);
  });
  Step();
}

void GameTest::Quit() {
  // The finger was made from the engine, so it goes first.
  finger.reset();
  engine.reset();
}

// Asks before each tick, so a condition that already holds costs none. After 120 seconds of game
// time it throws instead of looping forever.
void GameTest::StepUntil(const std::function<bool()>& condition) {
  for (int ticksLeft = Clock::TicksFor(120); !condition(); --ticksLeft) {
    if (ticksLeft == 0) throw std::runtime_error("the game never came to what was waited for");
    Step();
  }
}

void GameTest::PressBack() {
  engine->GetInput().Push(KeyChanged{Key::Back, true});
  engine->GetInput().Push(KeyChanged{Key::Back, false});
  Step();
}

SceneObject& GameTest::At(const std::string& path) {
  SceneObject* object = engine->GetScene().Root().Find(path);
  if (!object) throw std::runtime_error("there is no object " + path);
  return *object;
}
