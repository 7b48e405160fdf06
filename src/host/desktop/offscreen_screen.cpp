/*
 * Keeps SDL's offscreen video, a hidden window's OpenGL context and a painter together in one
 * Surface, and paints draw lists with them. Paint goes through PaintAndWait, then reads the pixels
 * back and flips them. A step of the setup that fails throws with SDL's own message, and what was
 * already made is taken down again.
 */
#include "host/desktop/offscreen_screen.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>
#include <string>

#include <GLES2/gl2.h>
#include <SDL_video.h>

#include "engine/render/draw_list.h"
#include "host/desktop/gl_painter.h"

namespace {

[[noreturn]] void Fail() {
  throw std::runtime_error(std::string("cannot draw off screen: ") + SDL_GetError());
}

template <class T>
T* OrFail(T* made) {
  if (!made) Fail();
  return made;
}

struct OffscreenVideo {
  OffscreenVideo() {
    if (SDL_VideoInit("offscreen") != 0) Fail();
    SetGlAttributesForPainter();
  }
  ~OffscreenVideo() { SDL_VideoQuit(); }
};

// OpenGL hands over the bottom row first, while a Bitmap is wanted from the top. Rows are swapped
// in pairs: of five, 0 goes with 4 and 1 with 3, and row 2 stays.
void TurnUpsideDown(Bitmap& bitmap) {
  const auto row = [&](int y) {
    return bitmap.pixels.begin() + y * bitmap.size.x * Bitmap::kChannels;
  };
  for (int y = 0; y < bitmap.size.y / 2; ++y) {
    std::swap_ranges(row(y), row(y + 1), row(bitmap.size.y - 1 - y));
  }
}

}  // namespace

struct OffscreenScreen::Surface {
  explicit Surface(Vec2i size)
      : window(OrFail(SDL_CreateWindow("", 0, 0, size.x, size.y, SDL_WINDOW_OPENGL)),
               SDL_DestroyWindow),
        context(OrFail(SDL_GL_CreateContext(window.get())), SDL_GL_DeleteContext) {}

  // The order of these members matters: video must be up before the window, the window before the
  // context, and the context current before the painter. They are destroyed the other way round.
  OffscreenVideo video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::unique_ptr<void, void (*)(SDL_GLContext)> context;
  GlPainter painter;
};

OffscreenScreen::OffscreenScreen(Vec2i size)
    : m_size(size), m_surface(std::make_unique<Surface>(size)) {}

OffscreenScreen::~OffscreenScreen() = default;

Bitmap OffscreenScreen::Paint(const DrawList& list) {
  PaintAndWait(list);

  Bitmap bitmap{m_size, std::vector<uint8_t>(m_size.x * m_size.y * Bitmap::kChannels)};
  glReadPixels(0, 0, m_size.x, m_size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  TurnUpsideDown(bitmap);
  return bitmap;
}

void OffscreenScreen::PaintAndWait(const DrawList& list) {
  assert(list.ScreenSize() == m_size);
  m_surface->painter.Paint(list);
  glFinish();
}
