// Puts the scene's renderers in order. The world comes first, through the main camera: background,
// depth masks, then all else from far to near. Each overlay follows through its own camera: depth
// masks, then all else in the order of the hierarchy, then the overlays within it. Depth does not
// sort an overlay, but it does decide what a mask hides there: whatever has a greater z.
//
// The overlays are drawn on a thread of their own while the world is drawn, into a list that is
// then appended to the frame's. What a renderer reads besides itself lies in its own part, the
// world or an overlay; what all texts share they take turns at; and the places of the cameras and
// of the objects above the overlays, which both threads read, are worked out before the second
// thread starts.
#pragma once

#include "engine/base/worker_thread.h"
#include "engine/render/draw_list.h"

class SceneObject;

class SceneDrawer {
 public:
  void Draw(const SceneObject& top, DrawList& list);

 private:
  DrawList m_overlays;
  WorkerThread m_overlayThread;
};
