// The base of the three screens. GameManager::SetGameState switches between them.
#pragma once

#include "engine/scene/component.h"

enum class GAMESTATE { Main, WorldMap, ThreeMatch };

class UI_Base : public Component {
 public:
  // The screen's root has just been switched on.
  virtual void StartUI() {}
  // The screen is about to be left, or its scene is closing.
  virtual void EndUI() {}

  const GAMESTATE m_GameState;

 protected:
  explicit UI_Base(GAMESTATE state) : m_GameState(state) {}

  void OnDestroy() override { EndUI(); }
};
