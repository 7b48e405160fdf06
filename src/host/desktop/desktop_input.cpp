/*
 * Translates one SDL event into engine input and pushes it to Input. ForwardInput picks the case
 * by the event's type; keys go through a small table, while buttons and motion go through the
 * window's ToScreen, so that positions arrive in the engine's pixels. Nothing is kept between
 * events.
 */
#include "host/desktop/desktop_input.h"

#include <utility>

#include <SDL.h>

#include "engine/input/input.h"
#include "host/desktop/desktop_window.h"

namespace {

// Keys are matched by what the layout makes of them, not by their place on the keyboard. A key not
// listed here is dropped.
constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Back},
    {SDLK_AC_BACK, Key::Back},
    {SDLK_LCTRL, Key::LeftControl},
    {SDLK_KP_ENTER, Key::KeypadEnter},
};

void ForwardKey(const SDL_KeyboardEvent& event, Input& input) {
  // SDL repeats the press of a key that is held down; the engine gets the first one alone.
  if (event.repeat) return;
  for (const auto& [code, key] : kKeys) {
    if (code == event.keysym.sym) input.Push(KeyChanged{key, event.state == SDL_PRESSED});
  }
}

// SDL reports the first finger on a touch screen as the left button.
void ForwardButton(const SDL_MouseButtonEvent& event, const DesktopWindow& window, Input& input) {
  if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return;

  const Vec2 position = window.ToScreen({event.x, event.y});
  const auto button =
      event.button == SDL_BUTTON_LEFT ? PointerButton::Primary : PointerButton::Secondary;
  if (event.state == SDL_PRESSED) {
    input.Push(PointerPressed{position, button, event.clicks});
  } else {
    input.Push(PointerReleased{position, button});
    // A lifted finger hovers nowhere, unlike a mouse, so the pointer leaves once its release is
    // pushed.
    if (event.which == SDL_TOUCH_MOUSEID) input.Push(PointerLeft{});
  }
}

}  // namespace

void ForwardInput(const SDL_Event& event, const DesktopWindow& window, Input& input) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: ForwardKey(event.key, input); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: ForwardButton(event.button, window, input); break;
    case SDL_MOUSEMOTION:
      input.Push(PointerMoved{window.ToScreen({event.motion.x, event.motion.y})});
      break;
    case SDL_MOUSEWHEEL: input.Push(WheelTurned{event.wheel.preciseY}); break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) input.Push(PointerLeft{});
      break;
  }
}
