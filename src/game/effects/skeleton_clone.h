// A second drawing of a live skeleton that can be tinted on its own: the flash over a piece drawn
// by a skeleton shows the skeleton's latest pose, in one colour, while the piece animates beneath.
#pragma once

#include "engine/animation/skeleton.h"
#include "engine/render/renderer.h"

// Draws the source's present pose in its tint. It lives on a child object of the clone.
class SkeletonCloneRenderer : public Renderer {
 public:
  void Draw(DrawList& list) const override;

  Handle<Skeleton> source;
};

class SkeletonClone : public Component {
 public:
  // Starts drawing the source, in white until tinted; with `isPosSync` over the source, at the
  // clone's own depth. Without a source it only removes the previous drawing.
  void Initialize(Skeleton* _skeletonRenderer, bool isPosSync);
  void SetMatColor(Color color);
  void Cleanup();

  SkeletonCloneRenderer* CloneRenderer() const { return cloneRenderer; }

 private:
  void OnDestroy() override { Cleanup(); }

  Handle<Skeleton> skeletonRenderer;
  Handle<SkeletonCloneRenderer> cloneRenderer;
};
