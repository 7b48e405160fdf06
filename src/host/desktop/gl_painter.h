// Plays draw lists on the OpenGL ES 2 context that is current. That context must stay current for
// as long as the painter lives.
#pragma once

#include <memory>

class DrawList;

// Asks SDL for the kind of context that a painter needs. Call it before the window is made.
void SetGlAttributesForPainter();

class GlPainter {
 public:
  // Throws a std::runtime_error with a one-line message when the driver cannot do the job.
  GlPainter();
  ~GlPainter();

  // Fills the list's screen size, from the lower left corner of the frame buffer.
  void Paint(const DrawList& list);

 private:
  class Device;

  std::unique_ptr<Device> m_device;
};
