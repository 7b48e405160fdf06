#include "game/game_components.h"

#include "engine/scene/component_types.h"

void AddGameComponents(ComponentTypes& types) {
  types.Add<>();
}
