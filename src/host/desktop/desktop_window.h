// The game's resizable window, with the means to paint in it. It takes SDL's video for itself, so
// there is one at a time.
#pragma once

#include <memory>
#include <string>

#include "engine/host.h"

class DrawList;
class GlPainter;
struct SDL_Window;

class DesktopWindow {
 public:
  // Sizes are in the desktop's points, of which a fine display makes several pixels.
  static constexpr int kMinSide = 160;
  static constexpr int kMaxSide = 8192;

  // A size that the display has no room for is scaled down, in the same shape. Throws a
  // std::runtime_error with a one-line message when there is no display or no OpenGL ES 2.
  DesktopWindow(const std::string& title, Vec2i size);
  ~DesktopWindow();

  // Changes only in Measure, so that a frame's ticks and its picture agree. Never empty.
  Vec2i PixelSize() const { return m_pixelSize; }
  Resolution DisplayResolution() const { return m_displayResolution; }
  void Measure();

  // From points below the upper left corner to the engine's pixels above the lower left one.
  Vec2 ToScreen(Vec2i point) const;

  std::string GraphicsVersion() const;
  void Apply(const ScreenRequest& request);
  void Show(const DrawList& list);

 private:
  struct Video {
    Video();
    ~Video();
  };

  Video m_video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
  std::unique_ptr<void, void (*)(void*)> m_context;
  std::unique_ptr<GlPainter> m_painter;

  Vec2i m_pointSize{1};
  Vec2i m_pixelSize{1};
  Resolution m_displayResolution;
};
