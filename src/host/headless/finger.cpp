/*
 * Plays pointer gestures by pushing input events and then stepping the host, so that each move is
 * handled in a tick of its own. Press notes the button that Lift will release, and the taps and
 * drags are built from these steps.
 */
#include "host/headless/finger.h"

#include <stdexcept>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "host/headless/headless_host.h"

void Finger::Press(Vec2 point, PointerButton button) {
  m_button = button;
  m_engine.GetInput().Push(PointerPressed{point, button});
  m_host.Step(m_engine);
}

void Finger::MoveTo(Vec2 point) {
  m_engine.GetInput().Push(PointerMoved{point});
  m_host.Step(m_engine);
}

void Finger::Lift() {
  Input& input = m_engine.GetInput();
  // The release happens where input last saw the pointer, and the pointer leaves in the same tick.
  input.Push(PointerReleased{input.PointerPosition(), m_button});
  input.Push(PointerLeft{});
  m_host.Step(m_engine);
}

void Finger::Tap(Vec2 point, PointerButton button) {
  Press(point, button);
  Lift();
}

void Finger::Drag(Vec2 from, Vec2 to, int ticks) {
  Press(from);
  for (int tick = 1; tick <= ticks; ++tick) {
    // With 4 ticks the moves end at 1/4, 2/4, 3/4 and 4/4 of the way, so the last one lands on the
    // target.
    MoveTo(glm::mix(from, to, static_cast<float>(tick) / static_cast<float>(ticks)));
  }
  Lift();
}

void Finger::Drag(const SceneObject& from, const SceneObject& to, int ticks) {
  Drag(ScreenPointOf(from), ScreenPointOf(to), ticks);
}

Vec2 Finger::ScreenPointOf(const SceneObject& object) {
  // An object under an overlay is seen through that overlay's camera, not the main one.
  const auto* overlay = object.GetComponentInParents<Overlay>();
  const Camera* camera = overlay ? &overlay->GetCamera() : Camera::Main();
  if (!camera) throw std::logic_error("no camera shows " + object.Name());

  const auto* rect = object.GetComponent<RectTransform>();
  return camera->WorldToScreen(rect ? Vec3(rect->WorldBounds().Center(), 0) : object.Position());
}
