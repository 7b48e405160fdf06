// The engine's own components, which every scene file may name.
#pragma once

class ComponentTypes;

void AddEngineComponents(ComponentTypes& types);
