/*
 * Opens the SDL window with its OpenGL ES context and converts between the desktop's points and
 * the frame buffer's pixels. The constructor goes in a fixed order: video, attributes, window,
 * context, painter, since each needs the one before. Measure stores the sizes that ToScreen and
 * PixelSize then use, so it has to run again after a resize.
 */
#include "host/desktop/desktop_window.h"

#include <algorithm>
#include <stdexcept>

#include <GLES2/gl2.h>
#include <SDL.h>
#include <fmt/core.h>

#include "host/desktop/gl_painter.h"
#include "host/desktop/quiet_stderr.h"

namespace {

[[noreturn]] void Fail(std::string_view problem) {
  throw std::runtime_error(fmt::format("{} ({})", problem, SDL_GetError()));
}

Vec2i FitToDisplay(Vec2i size) {
  constexpr int kTitleBarHeight = 48;
  SDL_Rect room;
  if (SDL_GetDisplayUsableBounds(0, &room) != 0) return size;

  // For a room of 1920 by 1080 and a size of 1000 by 2000, the shares are 1.92 and 1032 / 2000 =
  // 0.516, giving 516 by 1032. The 1 in the minimum keeps a small window from being enlarged.
  const Vec2 share = Vec2(room.w, room.h - kTitleBarHeight) / Vec2(size);
  const Vec2i fitted = glm::round(Vec2(size) * std::min({share.x, share.y, 1.f}));
  return glm::max(fitted, DesktopWindow::kMinSide);
}

}  // namespace

DesktopWindow::Video::Video() {
  // Left to itself, SDL falls back to drivers that show nothing. The environment still overrides.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  const QuietStderr quiet;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
  // Otherwise an input method may take keys for itself.
  SDL_StopTextInput();
}

DesktopWindow::Video::~Video() {
  SDL_Quit();
}

DesktopWindow::DesktopWindow(const std::string& title, Vec2i size)
    : m_window(nullptr, SDL_DestroyWindow), m_context(nullptr, SDL_GL_DeleteContext) {
  const QuietStderr quiet;
  size = FitToDisplay(size);
  SetGlAttributesForPainter();
  m_window.reset(SDL_CreateWindow(
      title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (m_window) m_context.reset(SDL_GL_CreateContext(m_window.get()));
  // Without a window no context is tried, so this one check covers both failures.
  if (!m_context) Fail("cannot open a window with OpenGL ES 2");

  m_painter = std::make_unique<GlPainter>();
  SDL_SetWindowMinimumSize(m_window.get(), kMinSide, kMinSide);
  Apply({});
  Measure();
}

// Defined here, where GlPainter is a complete type. Members go in reverse order: the painter while
// its context still exists, then the context, the window and SDL's video.
DesktopWindow::~DesktopWindow() = default;

void DesktopWindow::Measure() {
  SDL_GetWindowSize(m_window.get(), &m_pointSize.x, &m_pointSize.y);
  SDL_GL_GetDrawableSize(m_window.get(), &m_pixelSize.x, &m_pixelSize.y);
  // ToScreen divides by the point size, so neither side may be 0.
  m_pointSize = glm::max(m_pointSize, 1);
  m_pixelSize = glm::max(m_pixelSize, 1);

  SDL_DisplayMode mode;
  if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_window.get()), &mode) == 0) {
    m_displayResolution = {mode.w, mode.h, mode.refresh_rate};
  }
}

Vec2 DesktopWindow::ToScreen(Vec2i point) const {
  // Aims at the middle of the point. In a window of 800 by 600 points and 1600 by 1200 pixels, the
  // point (0, 0) becomes (0.5, 599.5) after the flip, then (1, 1199) in pixels.
  const Vec2 middle = Vec2(point) + 0.5f;
  return Vec2(middle.x, m_pointSize.y - middle.y) * Vec2(m_pixelSize) / Vec2(m_pointSize);
}

std::string DesktopWindow::GraphicsVersion() const {
  return reinterpret_cast<const char*>(glGetString(GL_VERSION));
}

void DesktopWindow::Apply(const ScreenRequest& request) {
  SDL_GL_SetSwapInterval(request.verticalSync ? 1 : 0);
  (request.keepAwake ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
}

void DesktopWindow::Show(const DrawList& list) {
  m_painter->Paint(list);
  SDL_GL_SwapWindow(m_window.get());
}
