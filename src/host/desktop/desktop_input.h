// Turns SDL's mouse, touch and keyboard events into the engine's.
#pragma once

class DesktopWindow;
class Input;
union SDL_Event;

// Ignores every other kind of event.
void ForwardInput(const SDL_Event& event, const DesktopWindow& window, Input& input);
