/*
 * Flattens the scene into two lists of boxes when a PointerTargets is built, then answers point
 * queries from them. World objects go through the main camera, while each overlay's graphics go
 * through that overlay's own camera. An entry keeps its transform to the screen, its box in local
 * units and its clip, so a query needs no further walk. The graphics stand in drawing order, which
 * is why they are searched from the end, and the colliders are compared by depth instead.
 */
#include "engine/input/pointer_targets.h"

#include <optional>
#include <ranges>

#include "engine/engine.h"
#include "engine/host.h"
#include "engine/input/box_collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace {

template <class T>
T* LiveComponent(const SceneObject& object) {
  T* component = object.GetComponent<T>();
  return component && component->IsLive() ? component : nullptr;
}

Rect WholeScreen() {
  return {{}, TheEngine().GetHost().ScreenSize()};
}

Affine WorldToScreen(const Camera& camera) {
  const Rect view = camera.ViewBounds();
  // A view 16 by 9 units from (-8, -4.5) on a 1600 by 900 screen gives a scale of 100 and an
  // offset of (800, 450), so the world's origin lands mid-screen.
  const Vec2 scale = WholeScreen().Size() / view.Size();
  return {{scale.x, 0}, {0, scale.y}, 1, {-view.min * scale, 0}};
}

}  // namespace

PointerTargets::PointerTargets() {
  std::optional<View> view;
  // Without a main camera the walk gets a null view: it adds no colliders but still finds the
  // overlays.
  if (const Camera* camera = Camera::Main()) view = {WorldToScreen(*camera), WholeScreen()};
  GatherWorld(TheEngine().GetScene().Top(), view ? &*view : nullptr);
}

Component* PointerTargets::InterfaceAt(Vec2 point, const Component* held) const {
  for (const Target& target : m_graphics | std::views::reverse) {
    // A graphic drawn above the held one and under the point is met first, and so wins over it.
    if (target.component == held || target.Contains(point)) return target.component;
  }
  return nullptr;
}

Component* PointerTargets::WorldAt(Vec2 point) const {
  const Target* nearest = nullptr;
  for (const Target& target : m_colliders) {
    // On equal depth the later one wins: of depths 5, 3 and 3 the third is taken.
    if (target.Contains(point) && (!nearest || target.depth <= nearest->depth)) nearest = &target;
  }
  return nearest ? nearest->component : nullptr;
}

bool PointerTargets::Target::Contains(Vec2 point) const {
  // Liveness is asked anew, since a component may have been switched off after the gathering.
  // IsFlat has to come before Unmap, as a flattened transform cannot be inverted.
  return component->IsLive() && clip.Contains(point) && !toScreen.IsFlat() &&
         area.Contains(toScreen.Unmap({point, 0}));
}

void PointerTargets::GatherWorld(const SceneObject& object, const View* view) {
  // The walk ends at an overlay, so colliders beneath one are not gathered.
  if (const auto* overlay = object.GetComponent<Overlay>()) {
    GatherOverlay(*overlay);
    return;
  }
  if (auto* box = LiveComponent<BoxCollider>(object); box && view) {
    const Affine toScreen = view->worldToScreen * object.LocalToWorld();
    const Vec2 center = box->center;
    const Rect area{center - box->size / 2.f, center + box->size / 2.f};
    m_colliders.push_back({box, toScreen, area, view->clip, toScreen.Map(box->center).z});
  }
  for (const auto& child : object.Children()) {
    if (child->IsActive()) GatherWorld(*child, view);
  }
}

// In the order of drawing: an overlay within another lies above all of that one.
void PointerTargets::GatherOverlay(const Overlay& overlay) {
  // Inner overlays wait until the outer one is complete. With graphic a, overlay B and graphic c
  // as siblings, the list gets a, c, then B's graphics.
  std::vector<const Overlay*> inner;
  GatherInterface(overlay.Object(), {WorldToScreen(overlay.GetCamera()), WholeScreen()}, inner);
  for (const Overlay* next : inner) GatherOverlay(*next);
}

void PointerTargets::GatherInterface(const SceneObject& object, View view,
                                     std::vector<const Overlay*>& inner) {
  // This drops the whole subtree, including overlays nested in it, because they never reach
  // `inner`.
  if (const auto* group = LiveComponent<CanvasGroup>(object); group && !group->catchesPointer) {
    return;
  }
  if (const auto* mask = LiveComponent<RectMask>(object)) {
    // `view` is a copy, so the narrowed clip holds for this object and its descendants but not its
    // siblings. A nested overlay starts again from the whole screen.
    view.clip = view.clip.Intersection(view.worldToScreen.MapBounds(mask->WorldBounds()));
  }
  if (auto* graphic = LiveComponent<Graphic>(object); graphic && graphic->catchesPointer) {
    m_graphics.push_back({graphic, view.worldToScreen * object.LocalToWorld(),
                          graphic->GetRect().LocalRect(), view.clip});
  }
  for (const auto& child : object.Children()) {
    if (!child->IsActive()) continue;
    if (const auto* overlay = child->GetComponent<Overlay>()) {
      inner.push_back(overlay);
    } else {
      GatherInterface(*child, view, inner);
    }
  }
}
