/*
 * Gathers live renderers, depth masks and overlays from the scene tree, then draws the world from
 * a sorted list and each overlay by a second walk in tree order. Collect stops at an overlay, so
 * what lies below one is gathered only when DrawOverlay starts from it. While the calling thread
 * fills the frame's list, a worker fills m_overlays, and the two are joined only once the worker
 * has been waited for.
 */
#include "engine/render/scene_drawer.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/engine.h"
#include "engine/host.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_mask.h"
#include "engine/scene/scene_object.h"

namespace {

// What one camera shows.
struct ViewContents {
  std::vector<const Renderer*> masks;
  std::vector<const Renderer*> renderers;
  std::vector<const Overlay*> overlays;
};

// The component as a T when it is live and of T's role; T is Renderer or DrawGroup.
template <class T>
const T* IfLive(const std::unique_ptr<Component>& component, DrawRole role) {
  // The cast below is unchecked, so the role passed in must be the one that T's constructor gives
  // to Component.
  const bool isWanted = component->GetDrawRole() == role && component->IsLive();
  return isWanted ? static_cast<const T*>(component.get()) : nullptr;
}

const Renderer* IfLiveRenderer(const std::unique_ptr<Component>& component) {
  return IfLive<Renderer>(component, DrawRole::Renderer);
}

// Its first overlay, live or not.
const Overlay* OverlayOf(const SceneObject& object) {
  if (!object.HasDrawRole(DrawRole::Overlay)) return nullptr;
  for (const auto& component : object.Components()) {
    if (component->GetDrawRole() == DrawRole::Overlay) {
      return static_cast<const Overlay*>(component.get());
    }
  }
  return nullptr;
}

// The object passed in is not itself tested for being an overlay, since DrawOverlay passes an
// overlay's own object.
void Collect(const SceneObject& object, ViewContents& contents) {
  if (object.HasDrawRole(DrawRole::Renderer)) {
    for (const auto& component : object.Components()) {
      if (const auto* renderer = IfLiveRenderer(component)) {
        (renderer->IsDepthMask() ? contents.masks : contents.renderers).push_back(renderer);
      }
    }
  }
  for (const auto& child : object.Children()) {
    if (!child->IsActive()) continue;
    // Even an overlay that is not live cuts its branch off from this view.
    if (const auto* overlay = OverlayOf(*child)) {
      contents.overlays.push_back(overlay);
    } else {
      Collect(*child, contents);
    }
  }
}

void Draw(const Renderer& renderer, DrawList& list) {
  // A mask that is set takes over the drawing, so one that is switched off hides the renderer
  // instead of leaving it unclipped.
  if (renderer.mask) {
    renderer.mask->DrawWithin(renderer, list);
  } else {
    renderer.Draw(list);
  }
}

void DrawMasks(const ViewContents& contents, DrawList& list) {
  list.SetPass(DrawList::Pass::DepthMask);
  // This is the renderer's own Draw, not the function above, so a sprite mask named by a depth
  // mask plays no part.
  for (const Renderer* mask : contents.masks) mask->Draw(list);
  list.SetPass(DrawList::Pass::Color);
}

// Far to near within each sorting order; renderers that tie keep the order of the hierarchy.
void SortWorld(std::vector<const Renderer*>& renderers) {
  struct Keyed {
    int order;
    float depth;
    const Renderer* renderer;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(renderers.size());
  for (const Renderer* renderer : renderers) {
    // The depth is negated so that an ascending sort puts the far ones first: z 5 becomes -5 and
    // comes before z 2, which becomes -2. Keeping both keys here also means that a position is
    // asked for once per renderer, not in each comparison.
    keyed.push_back({renderer->sortingOrder, -renderer->Object().Position().z, renderer});
  }
  const auto isBefore = [](const Keyed& a, const Keyed& b) {
    return a.order != b.order ? a.order < b.order : a.depth < b.depth;
  };
  // In most frames nothing has passed another.
  if (std::ranges::is_sorted(keyed, isBefore)) return;
  std::ranges::stable_sort(keyed, isBefore);
  std::ranges::transform(keyed, renderers.begin(), &Keyed::renderer);
}

void DrawWorld(const Camera& camera, ViewContents& contents, DrawList& list) {
  auto& renderers = contents.renderers;
  SortWorld(renderers);

  list.BeginView(camera.ViewBounds());
  // Both loops share this iterator. The sort has put negative orders in front, so with orders -2,
  // -1, 0 and 3 the first two are drawn before the masks and the second loop goes on from 0.
  auto next = renderers.begin();
  for (; next != renderers.end() && (*next)->sortingOrder < 0; ++next) Draw(**next, list);
  DrawMasks(contents, list);
  for (; next != renderers.end(); ++next) Draw(**next, list);
}

void DrawInHierarchyOrder(const SceneObject& object, DrawList& list) {
  // Gathered before anything is drawn, so that the same groups are begun and ended around the
  // object's renderers and its children.
  std::vector<const DrawGroup*> groups;
  if (object.HasDrawRole(DrawRole::DrawGroup)) {
    for (const auto& component : object.Components()) {
      if (const auto* group = IfLive<DrawGroup>(component, DrawRole::DrawGroup)) {
        groups.push_back(group);
      }
    }
  }

  for (const DrawGroup* group : groups) group->Begin(list);
  if (object.HasDrawRole(DrawRole::Renderer)) {
    for (const auto& component : object.Components()) {
      const auto* renderer = IfLiveRenderer(component);
      if (renderer && !renderer->IsDepthMask()) Draw(*renderer, list);
    }
  }
  for (const auto& child : object.Children()) {
    // Overlays are passed over here, because DrawOverlay draws them from its own list once this
    // walk is done.
    if (child->IsActive() && !OverlayOf(*child)) DrawInHierarchyOrder(*child, list);
  }
  for (const DrawGroup* group : groups) group->End(list);
}

void DrawOverlay(const Overlay& overlay, DrawList& list) {
  ViewContents contents;
  // Only the masks and overlays gathered here are used. The renderers are drawn by the second
  // walk, which has the tree at hand to open and close groups.
  Collect(overlay.Object(), contents);

  list.BeginView(overlay.GetCamera().ViewBounds());
  DrawMasks(contents, list);
  DrawInHierarchyOrder(overlay.Object(), list);
  for (const Overlay* inner : contents.overlays) DrawOverlay(*inner, list);
}

}  // namespace

void SceneDrawer::Draw(const SceneObject& top, DrawList& list) {
  const Camera* camera = Camera::Main();
  // Without a main camera the screen is cleared to black and the world is left out, but overlays
  // are still drawn through their own cameras.
  list.Reset(TheEngine().GetHost().ScreenSize(), camera ? camera->clearColor : kBlack);

  ViewContents world;
  Collect(top, world);
  // Both threads read these places, so they are worked out while there is one.
  if (camera) camera->Object().LocalToWorld();
  for (const Overlay* overlay : world.overlays) {
    overlay->Object().LocalToWorld();
    overlay->GetCamera().Object().LocalToWorld();
  }

  if (world.overlays.empty()) {
    if (camera) DrawWorld(*camera, world, list);
    return;
  }
  m_overlays.ResetAsPartOf(list);
  m_overlayThread.Start([&] {
    for (const Overlay* overlay : world.overlays) DrawOverlay(*overlay, m_overlays);
  });
  // The overlays' thread reads what was gathered here, so it ends before this does, come what may.
  std::exception_ptr failure;
  try {
    if (camera) DrawWorld(*camera, world, list);
  } catch (...) {
    failure = std::current_exception();
  }
  m_overlayThread.Wait();
  if (failure) std::rethrow_exception(failure);
  // The worker has finished, so its list is complete, and adding it after the world puts the
  // overlays on top.
  list.Append(m_overlays);
}
