// The game's components, which its scenes, templates and window layouts may name.
#pragma once

class ComponentTypes;

void AddGameComponents(ComponentTypes& types);
