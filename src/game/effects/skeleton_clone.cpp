/*
 * Draws a live skeleton a second time from a child object, asking the source for its pose at draw
 * time, so no pose is copied or kept in step. Initialize builds that child, SetMatColor tints it
 * and Cleanup removes it.
 */
#include "game/effects/skeleton_clone.h"

#include "engine/scene/scene_object.h"

void SkeletonCloneRenderer::Draw(DrawList& list) const {
  if (source && source->IsLive()) source->DrawPose(list, Object().LocalToWorld(), color);
}

void SkeletonClone::Initialize(Skeleton* _skeletonRenderer, bool isPosSync) {
  skeletonRenderer = _skeletonRenderer;
  // The old child goes first, so repeated calls do not pile up ghosts.
  Cleanup();
  if (!skeletonRenderer) return;

  SceneObject& drawing = Object().AddChild(Object().Name() + " Ghost");
  // Kept inactive until source and place are set.
  drawing.SetActive(false);
  drawing.SetLocalRotation(0);
  drawing.SetLocalScale(skeletonRenderer->Object().LocalScale());
  cloneRenderer = &drawing.AddComponent<SkeletonCloneRenderer>();
  cloneRenderer->source = skeletonRenderer;
  if (isPosSync) {
    drawing.SetPosition(skeletonRenderer->Object().Position());
    const Vec3 local = drawing.LocalPosition();
    // A ghost that lands at local (3, 2, -5) ends at (3, 2, 0).
    drawing.SetLocalPosition({local.x, local.y, 0});
  }
  drawing.SetActive(true);
}

void SkeletonClone::SetMatColor(Color color) {
  if (cloneRenderer) cloneRenderer->color = color;
}

void SkeletonClone::Cleanup() {
  if (cloneRenderer) cloneRenderer->Object().Destroy();
  cloneRenderer = nullptr;
}
