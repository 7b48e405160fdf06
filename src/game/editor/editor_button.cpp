/*
 * Registers the GoToEditor handler, which reads MatchManager::Instance only when called, and hides
 * the object at start if no GameManager exists.
 */
#include "game/editor/editor_button.h"

#include "engine/scene/handlers.h"
#include "engine/scene/scene_object.h"
#include "game/core/game_manager.h"
#include "game/match/match_manager.h"

void EditorButton::Offer(Handlers& handler) {
  handler("GoToEditor", [] { MatchManager::Instance->GoToEditor(); });
}

void EditorButton::OnStart() {
  Object().SetActive(GameManager::Instance && GameManager::Instance->isPlayFromEditor);
}
