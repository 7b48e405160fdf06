// A screen that needs no display: it paints a draw list as the window would, and hands back the
// pixels. It takes SDL's video for itself, so there is one at a time and none beside a window.
#pragma once

#include <memory>

#include "engine/base/bitmap.h"

class DrawList;

class OffscreenScreen {
 public:
  // Throws a std::runtime_error with a one-line message when there is no OpenGL ES 2.
  explicit OffscreenScreen(Vec2i size);
  ~OffscreenScreen();

  // The list must have been drawn for this screen's size.
  Bitmap Paint(const DrawList& list);
  // Paints it and waits until the driver has finished, as a window waits for its frame.
  void PaintAndWait(const DrawList& list);

 private:
  struct Surface;

  Vec2i m_size;
  std::unique_ptr<Surface> m_surface;
};
