/*
 * Turns what lies under the pointer into enter, exit, down, up and click notices. Hover sets the
 * current target, and Press and Release work from it, so it must be brought up to date before
 * either. Each method changes the track's own state before it calls listeners, so a listener that
 * looks at the track sees the new state.
 */
#include "engine/input/pointer_track.h"

#include <algorithm>
#include <ranges>

namespace {

using Notice = void (PointerListener::*)(const PointerEvent&);

// The count is taken before the first call, so components added by a listener do not hear the
// event that added them.
void Tell(const SceneObject* object, Notice notice, const PointerEvent& event) {
  if (!object) return;
  // By index, since a listener may add components.
  for (size_t i = 0, count = object->Components().size(); i < count; ++i) {
    Component* component = object->Components()[i].get();
    auto* listener = dynamic_cast<PointerListener*>(component);
    if (listener && component->IsLive()) (listener->*notice)(event);
  }
}

SceneObject* ObjectOf(const Component* component) {
  return component ? &component->Object() : nullptr;
}

SceneObject* PressOwnerOf(const Component* target) {
  return ObjectOf(NearestListener<PointerListener>(target));
}

}  // namespace

// Moving from one button to its neighbour on a shared panel tells just the two buttons, as the
// panel is in both chains. Exits run from the innermost object outwards, enters from the outermost
// inwards.
void PointerTrack::Hover(Component* target, PointerEvent event) {
  m_hovered = target;
  std::vector<Handle<SceneObject>> now;
  for (SceneObject* object = ObjectOf(target); object; object = object->Parent()) {
    now.push_back(object);
  }
  const auto before = std::exchange(m_entered, now);

  for (SceneObject* object : before) {
    if (std::ranges::count(now, object, &Handle<SceneObject>::Get) == 0) {
      Tell(object, &PointerListener::OnPointerExit, event);
    }
  }
  event.hit = ObjectOf(target);
  for (SceneObject* object : now | std::views::reverse) {
    if (std::ranges::count(before, object, &Handle<SceneObject>::Get) == 0) {
      Tell(object, &PointerListener::OnPointerEnter, event);
    }
  }
}

void PointerTrack::Press(PointerEvent event) {
  m_pressed = m_hovered;
  m_pressOwner = PressOwnerOf(m_pressed);
  event.hit = ObjectOf(m_pressed);
  Tell(m_pressOwner, &PointerListener::OnPointerDown, event);
}

void PointerTrack::Release(PointerEvent event) {
  const SceneObject* owner = std::exchange(m_pressOwner, nullptr);
  event.hit = ObjectOf(std::exchange(m_pressed, nullptr));
  // Listeners are compared, not targets: pressing a button's label and letting go over its icon is
  // a click if both lead to the same owner. It is settled before OnPointerUp, whose listeners may
  // change the scene.
  const bool isClick = !event.isCancelled && event.hit && PressOwnerOf(m_hovered) == owner;

  Tell(owner, &PointerListener::OnPointerUp, event);
  if (isClick) Tell(owner, &PointerListener::OnPointerClick, event);
}

void PointerTrack::Forget(const Component& target) {
  if (m_pressed == &target) {
    m_pressed = nullptr;
    m_pressOwner = nullptr;
  }
  if (m_hovered == &target) {
    m_hovered = nullptr;
    // The target's own object is the first entry. Its ancestors stay entered and get their exit
    // from a later Hover.
    m_entered.erase(m_entered.begin());
  }
}
